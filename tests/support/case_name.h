#pragma once

#include <string>

namespace corvane::test {

// Names each case of a parameterised table by its `name` field.
struct CaseName {
    template <class ParamInfo> std::string operator()(const ParamInfo& row) const {
        return std::string(row.param.name);
    }
};

} // namespace corvane::test
