# The one-dimensional array lessons.
add_lesson_program(ExamA17_32 FAMILY lesson_array)
add_lesson_program(ExamA17_31 FAMILY lesson_array)
add_lesson_program(ExamA17_56 FAMILY lesson_array)
add_lesson_program(ExamA17_30 FAMILY lesson_array)
add_lesson_program(ExamA17_35 FAMILY lesson_array)
add_lesson_program(ArrayEvenCount FAMILY lesson_array)
