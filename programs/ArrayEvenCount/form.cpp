/*
 * Hands the Pascal listing of an even-element count to the shared form; no steps are defined here.
 */
#include "form.h"

namespace ArrayEvenCount {

// random(5)+1 yields 1 to 5, so only 2 and 4 pass the mod test. A line's place in the list is its
// number, so inserting one renumbers the rest.
TForm1::TForm1()
    : EvenCountForm({
          QStringLiteral("program lab;"),
          QStringLiteral("var "),
          QStringLiteral("  i, k: integer;"),
          QStringLiteral("  A: array[1..10] of integer;"),
          QStringLiteral("begin"),
          QStringLiteral("  randomize;"),
          QStringLiteral("  for i := 1 to 10 do"),
          QStringLiteral("    A[i] := random(5)+1;"),
          QStringLiteral("  for i := 1 to 10 do"),
          QStringLiteral("    write(A[i]:3);"),
          QStringLiteral("  writeln; \t"),
          QStringLiteral("  k := 0;"),
          QStringLiteral("  for i := 1 to 10 do "),
          QStringLiteral("    if A[i] mod 2 = 0 then  "),
          QStringLiteral("      inc(k);"),
          QStringLiteral("  writeln('Четных = ', k);"),
          QStringLiteral("end."),
      }) {}

}  // namespace ArrayEvenCount
