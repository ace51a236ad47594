tvo_bench(racetrack_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/RaceTrackBench.cpp DEPS tvo_game_files tvo_track)
