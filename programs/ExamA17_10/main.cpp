/*
 * Starts the A[i-1] copying lesson and returns RunLesson's result.
 */
#include "entry.h"
#include "form.h"

int main(int argc, char** argv) { return shell::RunLesson<ExamA17_10::TForm1>(argc, argv); }
