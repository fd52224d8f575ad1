/*
 * Checks the PDF writer byte by byte, without a PDF reader. Two filler pages go through
 * _seite_aus_jpeg and _zusammensetzen, and the finished bytes are searched as a string for
 * objects, offsets and the cross-reference table. A real picture then goes through the JPEG
 * encoder and back, and the last test saves to good and bad places. The expected offsets depend on
 * each other, so a changed header or object text shifts several at once.
 */
#include "scripts/tagebuch_datei.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/io/paths.h"
#include "engine/render/image.h"

namespace {

// Zero bytes survive the copy, so a position in the string is also the byte offset in the file.
std::string text(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Parsing stops at the first character that cannot belong to the number, so "0000000019 00000 n"
// gives 19. Without a number at that place the result is -1.
long zahl(const std::string& s, size_t von) {
    long n = -1;
    std::from_chars(s.data() + von, s.data() + s.size(), n);
    return n;
}

// A two-page file with stand-ins for the JPEGs (the writer does not look into them).
std::string zwei_seiten() {
    TagebuchDatei datei;
    std::vector<uint8_t> a(1234, 0xAB), b(77, 0xCD);
    datei._seite_aus_jpeg(a, 1240, 1754);
    datei._seite_aus_jpeg(b, 1240, 1754);
    return text(datei._zusammensetzen());
}

}  // namespace

TEST(TagebuchDatei, ObjectsAreNumberedPerPageAndTheTreeListsThePages) {
    std::string pdf = zwei_seiten();
    const uint8_t kopf[] = {0x25, 0x50, 0x44, 0x46, 0x2D, 0x31, 0x2E, 0x34, 0x0A, 0x25,
                            0xC3, 0xA2, 0xC3, 0xA3, 0xC3, 0x8F, 0xC3, 0x93, 0x0A};
    EXPECT_EQ(pdf.substr(0, 19), std::string(std::begin(kopf), std::end(kopf)));
    // The header takes bytes 0 to 18, so object 1 starts at 19. Its text is 49 bytes long, which
    // puts object 2 at 19 + 49 = 68.
    EXPECT_EQ(pdf.find("1 0 obj\n"), 19u);
    EXPECT_EQ(pdf.find("2 0 obj\n"), 68u);
    EXPECT_NE(pdf.find("1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"), std::string::npos);
    EXPECT_NE(pdf.find("2 0 obj\n<< /Type /Pages /Kids [5 0 R 8 0 R ] /Count 2 >>\nendobj\n"),
              std::string::npos);
    // Page k gets its picture as 3k+3, its drawing as 3k+4 and itself as 3k+5.
    EXPECT_NE(pdf.find("3 0 obj\n<< /Type /XObject /Subtype /Image /Width 1240 /Height 1754 "
                       "/ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode "
                       "/Length 1234 >>\nstream\n"),
              std::string::npos);
    EXPECT_NE(pdf.find("/Length 77 >>\nstream\n"), std::string::npos);
    // The 39 bytes count the drawing line with its own newline; the second newline before
    // endstream is not part of the length.
    const char* inhalt =
        "<< /Length 39 >>\nstream\nq 595.00 0 0 842.00 0 0 cm /Seite Do Q\n\nendstream\nendobj\n";
    EXPECT_NE(pdf.find(std::string("4 0 obj\n") + inhalt), std::string::npos);
    EXPECT_NE(pdf.find(std::string("7 0 obj\n") + inhalt), std::string::npos);
    EXPECT_NE(pdf.find("8 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents "
                       "7 0 R /Resources << /XObject << /Seite 6 0 R >> >> >>\nendobj\n"),
              std::string::npos);
    EXPECT_TRUE(pdf.ends_with("%%EOF\n"));
}

TEST(TagebuchDatei, CrossReferencesPointAtEveryObject) {
    std::string pdf = zwei_seiten();
    size_t start = pdf.rfind("startxref\n");
    ASSERT_NE(start, std::string::npos);
    long xref = zahl(pdf, start + 10);
    ASSERT_GT(xref, 0);
    ASSERT_EQ(pdf.compare(xref, 9, "xref\n0 9\n"), 0) << "startxref points at the table";
    // Skips the 9 characters just compared. An entry is exactly 20 bytes long, so object nr has
    // its entry at eintrag + 20 * nr, after the free entry 0.
    size_t eintrag = xref + 9;
    EXPECT_EQ(pdf.substr(eintrag, 20), "0000000000 65535 f \n");
    for (int nr = 1; nr <= 8; ++nr) {
        std::string zeile = pdf.substr(eintrag + 20 * nr, 20);
        ASSERT_EQ(zeile.size(), 20u);
        EXPECT_EQ(zeile.substr(10), " 00000 n \n");
        long stelle = zahl(zeile, 0);
        std::string obj = std::to_string(nr) + " 0 obj\n";
        EXPECT_EQ(pdf.compare(stelle, obj.size(), obj), 0) << "object " << nr;
    }
    std::string trailer = "trailer\n<< /Size 9 /Root 1 0 R >>\nstartxref\n";
    EXPECT_EQ(pdf.compare(eintrag + 9 * 20, trailer.size(), trailer), 0);
}

TEST(TagebuchDatei, AOnePagePictureBecomesItsJpegBytes) {
    TagebuchDatei datei;
    engine::Image bild(124, 175, {0.2f, 0.6f, 0.9f, 1});
    datei._seite_aus_bild(bild);
    ASSERT_EQ(datei._objekte.size(), 5u);
    EXPECT_EQ(datei._seiten, std::vector<int>{5});
    std::string obj = text(datei._objekte[2]);
    // The first stream marker ends the dictionary, but the end is looked for from the back,
    // because JPEG data may hold any bytes. The 10 is the marker's length.
    size_t anfang = obj.find(">>\nstream\n") + 10;
    size_t ende = obj.rfind("\nendstream");
    std::vector<uint8_t> jpeg(obj.begin() + anfang, obj.begin() + ende);
    EXPECT_NE(obj.find("/Width 124 /Height 175 "), std::string::npos);
    EXPECT_NE(obj.find("/Length " + std::to_string(jpeg.size()) + " >>"), std::string::npos);
    std::optional<engine::Image> zurueck = engine::Image::decode(jpeg);
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(zurueck->width(), 124);
    // JPEG loses a little colour, hence the tolerance of 0.03.
    EXPECT_NEAR(zurueck->pixel(60, 80).b, 0.9f, 0.03f);
    std::string pdf = text(datei._zusammensetzen());
    EXPECT_NE(pdf.find("<< /Type /Pages /Kids [5 0 R ] /Count 1 >>"), std::string::npos);
    // Five objects and the free entry 0 make six.
    EXPECT_NE(pdf.find("xref\n0 6\n"), std::string::npos);
    EXPECT_NE(pdf.find("/Size 6 "), std::string::npos);
}

TEST(TagebuchDatei, SavingReportsEveryFailure) {
    std::vector<uint8_t> bytes(100000, 'x');
    auto ordner = engine::Paths::user_data();
    auto gut = ordner / "tagebuch.pdf";
    EXPECT_TRUE(TagebuchDatei::speichern(gut.string(), bytes));
    // The size is compared too, since a file that could be opened need not have received all its
    // bytes.
    EXPECT_EQ(std::filesystem::file_size(gut), bytes.size());

    testing::internal::CaptureStderr();
    auto ohne_ordner = ordner / "fehlt" / "tagebuch.pdf";
    EXPECT_FALSE(TagebuchDatei::speichern(ohne_ordner.string(), bytes));
    EXPECT_FALSE(std::filesystem::exists(ohne_ordner));
    // A full disc: opening works, writing does not.
    if (std::filesystem::exists("/dev/full")) {
        EXPECT_FALSE(TagebuchDatei::speichern("/dev/full", bytes));
        EXPECT_TRUE(std::filesystem::exists("/dev/full")) << "a device is never removed";
    }
    std::string meldungen = testing::internal::GetCapturedStderr();
    EXPECT_NE(meldungen.find("[tagebuch]"), std::string::npos) << meldungen;
}
