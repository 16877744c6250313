# The scalar lessons.
add_lesson_program(MinOfTwo FAMILY lesson_scalar)
add_lesson_program(PowerOfTwo FAMILY lesson_scalar)
add_lesson_program(FactorialFor FAMILY lesson_scalar)
add_lesson_program(TabulateFunction FAMILY lesson_scalar)
add_lesson_program(FactorialWhile FAMILY lesson_scalar)
