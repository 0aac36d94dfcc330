// A common file that reaches up to the commands, by a path relative to itself.
#include "../commands/output.h"
