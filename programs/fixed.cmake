add_lesson_program(SelectionSort FAMILY lesson_fixed)
add_lesson_program(ArrayRandomFill FAMILY lesson_fixed)
add_lesson_program(ArrayMaximum FAMILY lesson_fixed)
add_lesson_program(ArrayMaximumIndex FAMILY lesson_fixed)
# Reads its numbers with the integer input dialog of the scalar lessons.
if(TARGET lesson_askinteger)
  add_lesson_program(ArrayKeyboardInput FAMILY lesson_fixed EXTRA lesson_askinteger)
endif()
