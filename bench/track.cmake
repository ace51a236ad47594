tvo_bench(track_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/TrackBench.cpp DEPS tvo_track tvo_test_support)
