#include "update/download_address.h"

#include <gtest/gtest.h>

TEST(DownloadAddressTest, OnlyAbsoluteWebAddressesAreOpenedElseTheHomePage)
{
    const QUrl home = MakerHomePage();
    EXPECT_EQ(home.scheme(), QStringLiteral("https"));
    const struct
    {
        const char* Url;
        QUrl Expected;
    } cases[] = {
        {"https://www.kelmora.example/dl/lintaro-9.9.tar.gz",
         QUrl(QStringLiteral("https://www.kelmora.example/dl/lintaro-9.9.tar.gz"))},
        {" http://mirror.example/get?v=9.9 ",
         QUrl(QStringLiteral("http://mirror.example/get?v=9.9"))},
        {"HTTPS://Mirror.Example/", QUrl(QStringLiteral("https://mirror.example/"))},
        {"", home},
        {"file:///etc/passwd", home},
        {"javascript:alert(1)", home},
        {"ftp://mirror.example/lintaro", home},
        {"//mirror.example/lintaro", home},
        {"mirror.example/lintaro", home},
        {"http://", home},
        {"https://bad host/", home},
        {"http://www.kelmora.example@evil.example/setup.exe", home},
        {"https://user:secret@mirror.example/", home},
        {"https://www.kelmora.example:@evil.example/", home},
        {"https://www.kelmоra.example/", home}, // a Cyrillic "о"
        {"https://xn--kelmra-3ve.example/", home},
        {"https://mirror.xn--p1ai/", home},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DownloadAddress(QString::fromUtf8(c.Url)), c.Expected) << c.Url;
}
