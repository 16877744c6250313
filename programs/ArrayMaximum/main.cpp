/*
 * Starts the maximum lesson and returns RunLesson's result as exit code.
 */
#include "entry.h"
#include "form.h"

int main(int argc, char** argv) { return shell::RunLesson<ArrayMaximum::TForm1>(argc, argv); }
