# The game log of a whole race in a shown view: writing, folding by clicks, walks.
tvo_bench(gamelog_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/GameLogBench.cpp
  DEPS tvo_game_log tvo_platform_ui tvo_pictures tvo_test_support)
