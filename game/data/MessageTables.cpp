/*
 * Keeps the message-box texts in two fixed tables with the same row numbers and picks a row from
 * one of them by the language flag. Texts shown alike in both are macros, so one edit reaches both
 * tables; only row 22 is written separately for each language.
 */
#include "game/data/MessageTables.h"

#include "game/data/Globals.h"

// Texts both tables share.
#define MSG_LOGIN_INVITE "돈푸시 로그인하면 적립금을 지급받을수도 있습니다,\n로그인 하시겠습니까? "
#define MSG_NETWORK_UNSTABLE "네트웍 연결이 불안정합니다"
#define MSG_PLEASE_LOG_IN "돈푸시 로그인 해주세요"
#define MSG_UPDATE_AVAILABLE "현재 버전보다 신규의 업데이트가 있네요.\n업데이트 하시겠습니까?"
#define MSG_UPDATE_REQUIRED "필수 업데이트가 있습니다 , 스토어로 이동합니다"
#define MSG_KEY_MISMATCH "앱키와 설치된 돈푸시 버전이 맞지 않습니다."

// clang-format off
const char __msgb_en[kMessageRows][kMessageLengthEn] = {
    /*  0 */ "",
    /*  1 */ "",
    /*  2 */ "",
    /*  3 */ "",
    /*  4 */ "",
    /*  5 */ "",
    /*  6 */ "",
    /*  7 */ "",
    /*  8 */ "",
    /*  9 */ "",
    /* 10 */ "",
    /* 11 */ "",
    /* 12 */ "",
    /* 13 */ "",
    /* 14 */ MSG_LOGIN_INVITE,
    /* 15 */ "",
    /* 16 */ "",
    /* 17 */ MSG_NETWORK_UNSTABLE,
    /* 18 */ "",
    /* 19 */ MSG_PLEASE_LOG_IN,
    /* 20 */ MSG_UPDATE_AVAILABLE,
    /* 21 */ MSG_UPDATE_REQUIRED,
    /* 22 */ "Thank you for your hard work.\n\nThe scores for whole users will be initialized.\n\nLet's cheer up again! ",
    /* 23 */ MSG_KEY_MISMATCH,
};

// Rows are found by position, so the empty ones must stay to keep later numbers right. A Hangul
// syllable takes three bytes in UTF-8, so a 360-byte row has room for 119 of them and the
// terminating zero.
const char __msgb_kr[kMessageRows][kMessageLengthKr] = {
    /*  0 */ "",
    /*  1 */ "",
    /*  2 */ "",
    /*  3 */ "",
    /*  4 */ "",
    /*  5 */ "",
    /*  6 */ "",
    /*  7 */ "",
    /*  8 */ "",
    /*  9 */ "",
    /* 10 */ "",
    /* 11 */ "",
    /* 12 */ "",
    /* 13 */ "",
    /* 14 */ MSG_LOGIN_INVITE,
    /* 15 */ "",
    /* 16 */ "",
    /* 17 */ MSG_NETWORK_UNSTABLE,
    /* 18 */ "",
    /* 19 */ MSG_PLEASE_LOG_IN,
    /* 20 */ MSG_UPDATE_AVAILABLE,
    /* 21 */ MSG_UPDATE_REQUIRED,
    /* 22 */ "수고 많으셨습니다.\n\n전세계 모든 사용자의 점수를 초기화 합니다.\n\n다시 열심히 해 봅시다.",
    /* 23 */ MSG_KEY_MISMATCH,
};
// clang-format on

const char* messageBoxText(int row) {
    // Row 24 is already outside. The flag is read at each call, and the returned pointer refers to
    // static storage that the caller must not free.
    if (row < 0 || row >= kMessageRows)
        return "";
    return _gIsKorea ? __msgb_kr[row] : __msgb_en[row];
}
