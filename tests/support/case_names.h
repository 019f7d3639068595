// Names the cases of a parameterised suite by their label (the case's `what`:
// "planet at the limit" becomes planet_at_the_limit), so that test lists and
// CTest show what each case is.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace zenomap {

struct NameByWhat {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    std::string name = info.param.what;
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
  }
};

}  // namespace zenomap
