#pragma once

#include "core/bank/bank.h"
#include "tools/corvane-bank/common/text.h"
