add_lesson_test(test_fixed test_fixed.cpp
  LIBS SelectionSort_form ArrayRandomFill_form ArrayMaximum_form ArrayMaximumIndex_form)
# The lessons' forms are all form.h: the test names them by their folders.
target_include_directories(test_fixed PRIVATE ${PROJECT_SOURCE_DIR}/programs)
# The lesson that reads its numbers with the scalar lessons' input dialog.
if(TARGET ArrayKeyboardInput_form)
  add_lesson_test(test_fixed_input test_fixed_input.cpp LIBS ArrayKeyboardInput_form)
  target_include_directories(test_fixed_input PRIVATE ${PROJECT_SOURCE_DIR}/programs)
endif()
