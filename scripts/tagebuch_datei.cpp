/*
 * Builds a PDF in memory as a list of numbered objects and writes the finished bytes to disk. An
 * object's number is its place in the list plus one, so each append yields a number that later
 * objects can refer to. A page is made by appending its picture, then its drawing instructions,
 * then the page object that names both. The assembly step fills the two reserved slots, joins
 * everything and records byte offsets as it goes, so it has to run after the last page was added.
 * Saving is static and works only on the bytes it is given.
 */
#include "scripts/tagebuch_datei.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/image.h"

namespace {

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...) {
    char puffer[256];
    va_list args;
    va_start(args, fmt);
    int n = std::vsnprintf(puffer, sizeof puffer, fmt, args);
    va_end(args);
    return std::string(puffer, static_cast<size_t>(std::max(n, 0)));
}

std::vector<uint8_t> bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

void anhaengen(std::vector<uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// The second line is a comment with bytes above 0x7f, so that tools treat the file as binary:
// the four characters â ã Ï Ó in UTF-8.
constexpr uint8_t KOPF[] = {0x25, 0x50, 0x44, 0x46, 0x2D, 0x31, 0x2E, 0x34, 0x0A, 0x25,
                            0xC3, 0xA2, 0xC3, 0xA3, 0xC3, 0x8F, 0xC3, 0x93, 0x0A};

}  // namespace

// Two empty slots make the first appended object number 3, and let pages name their parent as
// object 2 before the page tree has any content.
TagebuchDatei::TagebuchDatei() : _objekte(2) {}

// The number is the list's size after the append: with two slots reserved, the first call returns
// 3. Without stream and foot, as for a page object, the head is the whole body.
int TagebuchDatei::_objekt(std::string_view kopf, std::span<const uint8_t> strom,
                           std::string_view fuss) {
    std::vector<uint8_t>& obj = _objekte.emplace_back();
    anhaengen(obj, kopf);
    obj.insert(obj.end(), strom.begin(), strom.end());
    anhaengen(obj, fuss);
    return static_cast<int>(_objekte.size());
}

void TagebuchDatei::_seite_aus_bild(const engine::Image& bild) {
    _seite_aus_jpeg(bild.encode_jpg(JPEG_QUALITAET), bild.width(), bild.height());
}

void TagebuchDatei::_seite_aus_jpeg(std::span<const uint8_t> jpeg, int breite, int hoehe) {
    // The JPEG bytes go in unchanged, since DCTDecode is PDF's own JPEG filter. /Length counts
    // just those bytes, not the line break before "endstream".
    int bild = _objekt(format("<< /Type /XObject /Subtype /Image /Width %d /Height %d "
                              "/ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode "
                              "/Length %zu >>\nstream\n",
                              breite, hoehe, jpeg.size()),
                       jpeg, "\nendstream");
    // PDF images occupy a unit square, so the matrix stretches it to 595 x 842 points, whatever
    // the picture's proportions.
    std::string inhalt = format("q %.2f 0 0 %.2f 0 0 cm /Seite Do Q\n", double(PT_W), double(PT_H));
    std::span<const uint8_t> inhalt_bytes(reinterpret_cast<const uint8_t*>(inhalt.data()),
                                          inhalt.size());
    int inhalt_nr =
        _objekt(format("<< /Length %zu >>\nstream\n", inhalt.size()), inhalt_bytes, "\nendstream");
    // Comes last because it needs both numbers: on the first page, contents 4 and picture 3 give
    // page object 5.
    _seiten.push_back(
        _objekt(format("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %d %d] "
                       "/Contents %d 0 R /Resources << /XObject << /Seite %d 0 R >> "
                       ">> >>",
                       PT_W, PT_H, inhalt_nr, bild)));
}

std::vector<uint8_t> TagebuchDatei::_zusammensetzen() {
    std::string kinder;
    for (int seite : _seiten) kinder += format("%d 0 R ", seite);
    _objekte[0] = bytes("<< /Type /Catalog /Pages 2 0 R >>");
    // Two pages give "/Kids [5 0 R 8 0 R ] /Count 2". The list grows with the diary and is joined
    // as strings; only the short count passes through format's fixed buffer.
    _objekte[1] =
        bytes("<< /Type /Pages /Kids [" + kinder + format("] /Count %zu >>", _seiten.size()));

    std::vector<uint8_t> out(std::begin(KOPF), std::end(KOPF));
    std::vector<size_t> stellen;
    for (size_t i = 0; i < _objekte.size(); ++i) {
        // The offset must be taken before "n 0 obj" is written, as the table has to point at that
        // line. Object 1 starts at 19, right after the header bytes.
        stellen.push_back(out.size());
        anhaengen(out, format("%zu 0 obj\n", i + 1));
        out.insert(out.end(), _objekte[i].begin(), _objekte[i].end());
        anhaengen(out, "\nendobj\n");
    }
    size_t xref = out.size();
    // One more than the objects, for the entry of object 0 that heads the free list; one page
    // makes five objects and a size of 6.
    anhaengen(out, format("xref\n0 %zu\n", _objekte.size() + 1));
    anhaengen(out, "0000000000 65535 f \n");
    // A table entry has to be exactly 20 bytes long, hence the padded digits and the space before
    // the line break.
    for (size_t stelle : stellen) anhaengen(out, format("%010zu 00000 n \n", stelle));
    anhaengen(out, format("trailer\n<< /Size %zu /Root 1 0 R >>\nstartxref\n%zu\n%%%%EOF\n",
                          _objekte.size() + 1, xref));
    return out;
}

bool TagebuchDatei::speichern(const std::string& pfad, std::span<const uint8_t> bytes) {
    // Opening with "wb" empties an existing file at once, so its old content is gone even if the
    // write then fails.
    std::FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f) {
        engine::log_error("tagebuch", "cannot write " + pfad + ": " + std::strerror(errno));
        return false;
    }
    // Every step counts: a full disc shows in the write, the flush or only in the close.
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && ok;
    // Saved before fclose, which may change errno. The file is closed in either case, but a close
    // error is reported only if nothing failed earlier.
    int fehler = ok ? 0 : errno;
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        fehler = errno;
    }
    if (ok) return true;
    engine::log_error("tagebuch", "could not write all of " + pfad + ": " + std::strerror(fehler));
    // Nothing half-written stays behind under the diary's name; devices and pipes are left be.
    struct stat info {};
    if (::stat(pfad.c_str(), &info) == 0 && S_ISREG(info.st_mode)) std::remove(pfad.c_str());
    return false;
}
