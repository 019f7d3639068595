/*
 * Turns the SVG text into PNG bytes with one of two renderers, chosen at build time. The library
 * path draws and encodes in memory; the converter path writes the SVG to a scratch directory, runs
 * rsvg-convert on it and reads the picture back. Both take their height from PngHeight and hand
 * complete bytes to WritePictureFile as the last step, so a failure while rendering leaves the
 * destination untouched. Each failure prints its own message before returning false.
 */
#include "tools/zenoview/picture_png.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/escape.h"
#include "core/messages.h"
#include "core/output_file.h"
#include "tools/zenoview/picture_file.h"
#include "tools/zenoview/svg_render.h"

#ifdef ZENOVIEW_WITH_LIBRSVG
#include <cairo.h>
#include <librsvg/rsvg.h>
#endif

namespace zenomap {

namespace {

std::string Shown(const std::string& path) { return EscapeControlBytes(path); }

// A new directory of this user's own below $TMPDIR (else /tmp) for the
// converter's files, removed with them when the object goes.
class ConverterDirectory {
 public:
  ConverterDirectory() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/zenoview.XXXXXX";
    // mkdtemp replaces the X's in pattern in place, so the string holds the real name afterwards.
    // On failure path_ stays empty, which is what Made and the destructor test.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  // A copy would delete the same directory a second time, possibly while the other object still
  // uses it.
  ConverterDirectory(const ConverterDirectory&) = delete;
  ConverterDirectory& operator=(const ConverterDirectory&) = delete;
  ~ConverterDirectory() {
    if (path_.empty()) return;
    // rmdir removes only an empty directory, so both files go first. A file that was never created
    // just makes remove fail, which is ignored; a further scratch file would need its name in this
    // list.
    for (const char* name : {kSource, kPicture}) std::remove((path_ + "/" + name).c_str());
    rmdir(path_.c_str());
  }
  bool Made() const { return !path_.empty(); }
  std::string Source() const { return path_ + "/" + kSource; }
  std::string Picture() const { return path_ + "/" + kPicture; }

 private:
  static constexpr const char* kSource = "picture.svg";
  static constexpr const char* kPicture = "picture.png";
  std::string path_;
};

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  bytes = buffer.str();
  return !in.bad();
}

// Runs the program with the arguments; its exit status, 127 when it could
// not be started.
int RunProgram(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  // The pointers lead into the strings of arguments, which is taken by value and must stay
  // unchanged until the spawn.
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  // No shell is involved, so spaces or quotes in a path reach the program unaltered. The program
  // is looked up on PATH.
  if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return 127;
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    // A signal can interrupt the wait while the child still runs, so EINTR means wait again.
    if (errno != EINTR) return 127;
  }
  // A child ended by a signal has no exit status; 128 keeps it non-zero and apart from 127.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

}  // namespace

int PngHeight(const std::string& svg, int width) {
  // Scales by width / kPictureWidth in floating point and rounds to the nearest pixel: a picture
  // half as tall as kPictureWidth gives 600 at width 1200.
  return static_cast<int>(std::lround(static_cast<double>(PictureHeight(svg)) * width / kPictureWidth));
}

#ifdef ZENOVIEW_WITH_LIBRSVG

}  // namespace zenomap

// The font libraries under librsvg keep their caches until the process
// ends; a leak checker (the sanitizer build) is told so, and reports only
// what is ours. Nothing calls this but the checker.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the checker looks it up by this name
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libpango\nleak:libharfbuzz.so\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\n";
}

namespace zenomap {

bool HasLibrsvg() { return true; }

namespace {

cairo_status_t AppendPngBytes(void* closure, const unsigned char* data, unsigned int length) {
  // Cairo delivers the PNG in several pieces, so each is appended; closure is the png string of
  // WritePngWithLibrary.
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool WritePngWithLibrary(const std::string& path, const std::string& svg, int width) {
  const int height = PngHeight(svg, width);
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (handle == nullptr) {
    PrintError("Can't write file '%s': librsvg cannot read the picture: %s", Shown(path).c_str(),
               error != nullptr ? error->message : "no reason given");
    if (error != nullptr) g_error_free(error);
    return false;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cairo = cairo_create(surface);
  const RsvgRectangle viewport = {0, 0, static_cast<double>(width), static_cast<double>(height)};
  const bool drawn = rsvg_handle_render_document(handle, cairo, &viewport, &error) != 0;
  cairo_destroy(cairo);
  std::string png;
  // Encoding is skipped when drawing failed; the two flags stay separate so that each failure gets
  // its own message.
  const bool encoded =
      drawn && cairo_surface_write_to_png_stream(surface, AppendPngBytes, &png) == CAIRO_STATUS_SUCCESS;
  // Released before the checks below, so none of the returns has to do it; only error is still to
  // be freed.
  cairo_surface_destroy(surface);
  g_object_unref(handle);
  if (!drawn) {
    PrintError("Can't write file '%s': librsvg cannot draw the picture: %s", Shown(path).c_str(),
               error != nullptr ? error->message : "no reason given");
    if (error != nullptr) g_error_free(error);
    return false;
  }
  if (!encoded) {
    PrintError("Can't write file '%s': cairo cannot encode the picture", Shown(path).c_str());
    return false;
  }
  return WritePictureFile(path, png);
}

#else

bool HasLibrsvg() { return false; }

bool WritePngWithLibrary(const std::string& path, const std::string&, int) {
  PrintError("Can't write file '%s': zenoview was built without librsvg.", Shown(path).c_str());
  return false;
}

#endif

bool WritePngWithConverter(const std::string& path, const std::string& svg, int width) {
  // The converter writes by name, so its files live in a directory of this
  // user's own; only the finished picture reaches path, as every output.
  ConverterDirectory scratch;
  if (!scratch.Made()) {
    PrintError("Can't write file '%s': no temporary directory for rsvg-convert: %s", Shown(path).c_str(),
               std::strerror(errno));
    return false;
  }
  if (const std::string reason = WriteOutputFile(scratch.Source(), svg); !reason.empty()) {
    PrintError("Can't write file '%s': %s", Shown(scratch.Source()).c_str(), reason.c_str());
    return false;
  }
  // Width and height are both passed, so the size comes from PngHeight just as in the library
  // path.
  const int status = RunProgram({"rsvg-convert", "--format=png", "--width=" + std::to_string(width),
                                 "--height=" + std::to_string(PngHeight(svg, width)), "--output=" + scratch.Picture(),
                                 scratch.Source()});
  if (status == 127) {
    PrintError(
        "Can't write file '%s': zenoview was built without librsvg, and rsvg-convert (Debian package "
        "librsvg2-bin) is not installed.",
        Shown(path).c_str());
    return false;
  }
  if (status != 0) {
    PrintError("Can't write file '%s': rsvg-convert failed with status %d.", Shown(path).c_str(), status);
    return false;
  }
  std::string png;
  if (!ReadWholeFile(scratch.Picture(), png)) {
    PrintError("Can't write file '%s': rsvg-convert left no picture.", Shown(path).c_str());
    return false;
  }
  return WritePictureFile(path, png);
}

bool WritePngFile(const std::string& path, const std::string& svg, int width) {
  // The choice is fixed by the build: when the library fails to draw, the converter is not tried.
  return HasLibrsvg() ? WritePngWithLibrary(path, svg, width) : WritePngWithConverter(path, svg, width);
}

}  // namespace zenomap
