// GBK and UTF-8 at the Qt boundary, and the exact form of a dropped path.
#include <gtest/gtest.h>

#include "platform/qt/dropped_path_memory.h"
#include "platform/qt/native_text.h"

namespace qt_tests {
namespace {

using platform::qt::GbkToUtf8;
using platform::qt::Utf8ToGbk;

TEST(GbkText, EveryTwoByteCharacterRoundTrips) {
    int characters = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            const std::string gbk{static_cast<char>(lead), static_cast<char>(trail)};
            const QByteArray utf8 = GbkToUtf8(gbk);
            if (utf8 == "\xEF\xBF\xBD") continue;  // a code GBK leaves unassigned
            ++characters;
            ASSERT_EQ(Utf8ToGbk(utf8.toStdString()), gbk) << std::hex << lead << " " << trail;
        }
    }
    EXPECT_GT(characters, 21000);  // GBK assigns 21886 two-byte codes
}

TEST(GbkText, EdgesConvertAsTheWindowsConversionDoes) {
    struct Case {
        const char* name;
        std::string gbk;
        const char* utf8;
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"ASCII", "C:/a b.exe", "C:/a b.exe"},
        {"caption", "\xBD\xFB\xD6\xB9", "禁止"},
        {"a backslash as trail byte", "\x95\x5C", "昞"},
        {"lone lead byte at the end", "ab\xC4", "ab\xEF\xBF\xBD"},
        {"lead byte before a byte that cannot trail", std::string("\xC4") + "0",
         "\xEF\xBF\xBD"
         "0"},
        {"lead byte before a letter: one character", std::string("\xC4") + "a", "腶"},
        {"byte 0xFF",
         "\xFF"
         "x",
         "\xEF\xBF\xBD"
         "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GbkToUtf8(c.gbk), QByteArray(c.utf8));
    }
}

TEST(GbkText, CharactersOutsideGbkBecomeQuestionMarks) {
    struct Case {
        const char* name;
        const char* utf8;
        std::string gbk;
    };
    const Case cases[] = {
        {"emoji", "a😀b", "a?b"},
        {"Hangul", "한", "?"},
        {"not UTF-8", "x\xFFy", "x?y"},
        {"truncated sequence", "x\xE7\xA6", "x?"},
        {"mixed", "/tmp/定时😀.sh", "/tmp/\xB6\xA8\xCA\xB1?.sh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8ToGbk(c.utf8), c.gbk);
    }
}

TEST(DroppedPathMemory, TheGbkFormOfTheDroppedPathGivesItsExactBytesBack) {
    platform::qt::DroppedPathMemory memory;
    const QByteArray path("/home/u/\xF0\x9F\x98\x80 \xE5\xAE\x9A.sh");  // an emoji, a space, 定
    memory.Remember(path);
    EXPECT_EQ(memory.Gbk(), "/home/u/? \xB6\xA8.sh");
    EXPECT_EQ(memory.ToLocalBytes(memory.Gbk()), path);
    EXPECT_EQ(memory.ToQString(memory.Gbk()), QString::fromUtf8(path));
    // Any other text converts as it is.
    EXPECT_EQ(memory.ToLocalBytes("/home/u/? \xB6\xA8.sh2"), QByteArray("/home/u/? \xE5\xAE\x9A.sh2"));
    EXPECT_EQ(memory.ToLocalBytes(""), QByteArray());
}

}  // namespace
}  // namespace qt_tests
