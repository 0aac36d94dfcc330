#include "banner.h"

#include <QGuiApplication>
#include <cstdio>
#include <fstream>

// Writes the banner as drawn by DrawBanner into a C++ source that defines StoredBanner, when
// the program is built: drawing it takes two font sizes of its own, and most of the time the
// test-selection dialog needs before it can be shown. Usage: make_stored_banner OUTPUT.cpp
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_stored_banner OUTPUT.cpp\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QImage banner = corvane::DrawBanner();
    if (banner.size() != QSize(corvane::kBannerWidth, corvane::kBannerHeight) ||
        banner.format() != QImage::Format_RGB32 ||
        banner.bytesPerLine() != corvane::kBannerWidth * 4) {
        std::fprintf(stderr, "make_stored_banner: the drawn banner is not %dx%d RGB32\n",
                     corvane::kBannerWidth, corvane::kBannerHeight);
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << "// Made by make_stored_banner from DrawBanner when the program was built.\n"
           "#include \"ui/selection/banner.h\"\n\n"
           "namespace corvane {\n"
           "namespace {\n"
           "alignas(4) const unsigned char kPixels[] =\n";
    static const char digits[] = "0123456789abcdef";
    const auto* bytes = banner.constBits();
    const auto count = static_cast<std::size_t>(banner.sizeInBytes());
    for (std::size_t line = 0; line < count; line += 64) {
        out << "    \"";
        for (std::size_t i = line; i < line + 64 && i < count; ++i) {
            out << "\\x" << digits[bytes[i] >> 4] << digits[bytes[i] & 0xF];
        }
        out << "\"\n";
    }
    out << ";\n} // namespace\n\n"
           "QImage StoredBanner() {\n"
           "    return QImage(kPixels, kBannerWidth, kBannerHeight, kBannerWidth * 4,\n"
           "                  QImage::Format_RGB32);\n"
           "}\n"
           "} // namespace corvane\n";
    out.close();
    return out ? 0 : 1;
}
