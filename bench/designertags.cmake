# The designer's segment numbering and automatic tagging of a large track.
tvo_bench(designertags_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/DesignerTagsBench.cpp
  DEPS tvo_designer_tools tvo_test_support)
