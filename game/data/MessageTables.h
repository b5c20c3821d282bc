#pragma once

// Message-box texts by row, in English and in Korean. Each row is a zero-terminated UTF-8 text
// padded with zeros; rows no screen shows are empty.
inline constexpr int kMessageRows = 24;
inline constexpr int kMessageLengthEn = 380;
inline constexpr int kMessageLengthKr = 360;

extern const char __msgb_en[kMessageRows][kMessageLengthEn];
extern const char __msgb_kr[kMessageRows][kMessageLengthKr];

// The text of a row in the device's language (_gIsKorea picks the Korean table); "" for a row
// outside the tables.
const char* messageBoxText(int row);
