#pragma once

// Down is fine: the exam floor stands on the bank floor.
#include "core/bank/bank.h"
