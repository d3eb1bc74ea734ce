/*
 * Checks how single values and whole forms are escaped: a space becomes a plus, and other bytes
 * that need escaping become a percent sign with two lower-case hex digits.
 */
#include "platform/http/url_escape.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlEscapeTest, SpacesPlusAndReservedCharactersAreEscapedInLowerCaseHex) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  // Escaping works by byte, so the two-byte UTF-8 letter gives two escapes.
  for (const Case c :
       {Case{"a b", "a+b"}, Case{"a+b", "a%2bb"}, Case{"x/y:z;", "x%2fy%3az%3b"}, Case{"(keep)-._*~", "(keep)-._*~"},
        Case{"\t\x7f", "%09%7f"}, Case{"\xc3\xa9", "%c3%a9"},
        Case{"@&<=>?\"'\\!#%$,{}|^[]`", "%40%26%3c%3d%3e%3f%22%27%5c%21%23%25%24%2c%7b%7d%7c%5e%5b%5d%60"}}) {
    EXPECT_EQ(platform::EscapeUrlComponent(c.text), c.escaped) << c.text;
  }
}

TEST(UrlEscapeTest, FormKeepsFieldOrderAndAnEmptyValue) {
  // An empty value keeps its name and equals sign.
  EXPECT_EQ(platform::UrlEncodedForm({{"radio_id", "9999"}, {"device_id", ""}}), "radio_id=9999&device_id=");
  EXPECT_EQ(platform::UrlEncodedForm({{"k", "a=b&c"}}), "k=a%3db%26c");
}

}  // namespace
