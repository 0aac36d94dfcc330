// A bank file that reaches up to the exam floor and out to the tool.
#include "core/exam/paper.h"
#include "tools/corvane-bank/commands/output.h"
