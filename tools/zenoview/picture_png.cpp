/*
 * Turns an SVG text into a PNG file, with librsvg and cairo when ZENOVIEW_WITH_LIBRSVG is defined
 * and otherwise by running rsvg-convert. WritePngFile picks the way through HasLibrsvg. Both ways
 * take the height from PngHeight, write to a .part name beside the target and finish with Replace,
 * so the target changes only after the drawing step has reported success. Failures print an error
 * and return false.
 */
#include "tools/zenoview/picture_png.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/messages.h"
#include "tools/zenoview/picture_file.h"
#include "tools/zenoview/svg_render.h"

#ifdef ZENOVIEW_WITH_LIBRSVG
#include <cairo.h>
#include <librsvg/rsvg.h>
#endif

namespace zenomap {

namespace {

// Moves the finished picture over the target; errno is copied before the cleanup, which could
// change it.
bool Replace(const std::string& temporary, const std::string& path) {
  if (std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  const int reason = errno;
  std::remove(temporary.c_str());
  PrintError("Can't write file '%s': %s", path.c_str(), std::strerror(reason));
  return false;
}

// Runs the program with the arguments; its exit status, 127 when it could
// not be started.
int RunProgram(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  // The pointers lead into arguments, taken by value, so the strings must not change or go before
  // the spawn.
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  // Searches PATH and passes each argument on as it is, with no shell to split or expand names.
  if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return 127;
  int status = 0;
  // A signal can interrupt the wait while the child still runs, so only EINTR tries again.
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return 127;
  }
  // A child ended by a signal has no exit status; 128 stands for it and counts as a failure.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

}  // namespace

// Keeps the picture's proportions, rounded to whole pixels: one half as high as kPictureWidth
// gives 500 at width 1000.
int PngHeight(const std::string& svg, int width) {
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

bool WritePngWithLibrary(const std::string& path, const std::string& svg, int width) {
  const int height = PngHeight(svg, width);
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (handle == nullptr) {
    PrintError("Can't write file '%s': librsvg cannot read the picture: %s", path.c_str(),
               error != nullptr ? error->message : "no reason given");
    if (error != nullptr) g_error_free(error);
    return false;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cairo = cairo_create(surface);
  const RsvgRectangle viewport = {0, 0, static_cast<double>(width), static_cast<double>(height)};
  const bool drawn = rsvg_handle_render_document(handle, cairo, &viewport, &error) != 0;
  cairo_destroy(cairo);
  const std::string temporary = path + ".part";
  // Writing is skipped when drawing failed, so that branch has no temporary to remove.
  const bool written = drawn && cairo_surface_write_to_png(surface, temporary.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  g_object_unref(handle);
  if (!drawn) {
    PrintError("Can't write file '%s': librsvg cannot draw the picture: %s", path.c_str(),
               error != nullptr ? error->message : "no reason given");
    if (error != nullptr) g_error_free(error);
    return false;
  }
  if (!written) {
    std::remove(temporary.c_str());
    PrintError("Can't write file '%s'", path.c_str());
    return false;
  }
  return Replace(temporary, path);
}

#else

bool HasLibrsvg() { return false; }

bool WritePngWithLibrary(const std::string& path, const std::string&, int) {
  PrintError("Can't write file '%s': zenoview was built without librsvg.", path.c_str());
  return false;
}

#endif

bool WritePngWithConverter(const std::string& path, const std::string& svg, int width) {
  // For map.png these are map.png.svg.part and map.png.part, so source and result do not collide.
  const std::string source = path + ".svg.part", temporary = path + ".part";
  if (!WritePictureFile(source, svg)) return false;
  const int status = RunProgram({"rsvg-convert", "--format=png", "--width=" + std::to_string(width),
                                 "--height=" + std::to_string(PngHeight(svg, width)), "--output=" + temporary, source});
  // The source has served its purpose whatever the status, so it goes before the status is looked
  // at.
  std::remove(source.c_str());
  if (status == 127) {
    std::remove(temporary.c_str());
    PrintError(
        "Can't write file '%s': zenoview was built without librsvg, and rsvg-convert (Debian package "
        "librsvg2-bin) is not installed.",
        path.c_str());
    return false;
  }
  if (status != 0) {
    std::remove(temporary.c_str());
    PrintError("Can't write file '%s': rsvg-convert failed with status %d.", path.c_str(), status);
    return false;
  }
  return Replace(temporary, path);
}

bool WritePngFile(const std::string& path, const std::string& svg, int width) {
  return HasLibrsvg() ? WritePngWithLibrary(path, svg, width) : WritePngWithConverter(path, svg, width);
}

}  // namespace zenomap
