# What a builder waits for in the desktop program on the maximal area. Kept
# in a file of its own so that bench/compare-gui.sh can add the same target
# to a tree checked out at an earlier revision.
add_executable(bramblegate-bench-gui-actions ${CMAKE_CURRENT_LIST_DIR}/bench_gui_actions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../max_area.cpp)
target_link_libraries(bramblegate-bench-gui-actions PRIVATE brg_app)
target_include_directories(bramblegate-bench-gui-actions PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..
  ${PROJECT_SOURCE_DIR}/tests)
