// The page's program: the kite calculator, run by the web host. The font is built in,
// so nothing can fail before the first picture.
#include "flow/program.h"

int main() { run_kite_program(); }
