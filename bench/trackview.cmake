# The track view's full repaint and quick outline of the 20-car fixture game, with a plain
# QPainter replay of the same polygons as the baseline.
tvo_bench(trackview_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/TrackViewBench.cpp
  DEPS tvo_game_view_ui tvo_test_support)
