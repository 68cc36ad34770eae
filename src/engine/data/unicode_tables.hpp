// Printed by bake/unicode_tables.py from Python's unicodedata, Unicode 14.0.0: print it again, not edit it.
#pragma once

namespace engine::unicode {

// From `first` to `last`, both included.
struct Range {
  char32_t first;
  char32_t last;
};

// Every character of general category Cf, and U+13439 to U+1343F, which Unicode 15.0 added to it.
inline constexpr Range kFormat[] = {{0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
                                    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
                                    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
                                    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
                                    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
                                    {0xE0020, 0xE007F}};

}  // namespace engine::unicode
