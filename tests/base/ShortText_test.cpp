#include "base/ShortText.h"

#include <gtest/gtest.h>

#include <string>

namespace zarn {
namespace {

TEST(ShortText, PiecesAndCharactersFollowEachOther) {
  ShortText<24> text;
  EXPECT_EQ(text.View(), "");
  text.Append("SMIT");
  text.Append('-');
  text.Append("");
  text.Append("123456789012");  // longer than a word, copied whole
  text.Append('-');
  text.Append("7");
  EXPECT_EQ(text.View(), "SMIT-123456789012-7");
  EXPECT_EQ(text.size(), 19u);
}

TEST(ShortText, WhatDoesNotFitIsCutOff) {
  ShortText<5> text;
  text.Append("abc");
  text.Append("defg");  // two of its four characters fit
  EXPECT_EQ(text.View(), "abcde");
  text.Append('x');
  text.Append("y");
  EXPECT_EQ(text.View(), "abcde");
}

}  // namespace
}  // namespace zarn
