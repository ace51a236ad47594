tvo_bench(gamefile_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/GameFileBench.cpp
  DEPS tvo_game_files tvo_track tvo_platform tvo_test_support)
