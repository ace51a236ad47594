# The standings of a 20-car race filled into a shown view, with and without changes.
tvo_bench(standings_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/StandingsBench.cpp
  DEPS tvo_game_log tvo_platform_ui tvo_test_support)
