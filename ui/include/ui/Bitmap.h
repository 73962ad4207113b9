// Bitmaps of a module's resources and of the programs: 24-bit pixels held bottom-up as the
// platform keeps a device-independent bitmap, and the picture control that shows one scaled by
// the screen scale from its top-left corner (ui layer II).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "ui/Window.h"

namespace ui {

struct Module;

// A bitmap resource as a module carries it: id and the bytes of its PNG file (the pictures are
// drawn and kept as PNG; Bitmap::Load turns them into the platform's 24-bit pixels).
struct BitmapResource {
  int id = 0;
  std::span<const uint8_t> png;
};

// An icon resource: id and the PNG images of its sizes (16 x 16 and the large one).
struct IconResource {
  int id = 0;
  std::span<const std::span<const uint8_t>> images;
};

// Raw data of a custom resource type ("ZKP").
struct RawResource {
  int id = 0;
  const char* type = "";
  std::span<const uint8_t> data;
};

class Bitmap {
 public:
  Bitmap(int width, int height);  // black, 24 bits per pixel
  // The bitmap resource `id` of the module; null when it is missing or cannot be decoded.
  static std::unique_ptr<Bitmap> Load(const Module& module, int id);
  // A decoded image file (PNG, BMP), any depth, as 24-bit pixels; null when it cannot be read.
  static std::unique_ptr<Bitmap> Decode(std::span<const uint8_t> file);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Rows bottom-up, each padded to 4 bytes, blue-green-red.
  std::span<uint8_t> Bits() { return bits_; }
  std::span<const uint8_t> Bits() const { return bits_; }
  int Stride() const { return (width_ * 3 + 3) & ~3; }

 private:
  int width_, height_;
  std::vector<uint8_t> bits_;
};

// The bitmap fills the control (a template's picture starts as large as its template rectangle).
class Picture : public Window {
 public:
  // Shows `bitmap` and hands back the bitmap shown before (null when none), which the caller
  // owns again.
  std::unique_ptr<Bitmap> SetBitmap(std::unique_ptr<Bitmap> bitmap);
  const Bitmap* GetBitmap() const;
  // Multiplies width and height by the screen scale, keeping the top-left corner.
  void ScaleByScreen();

 private:
  std::unique_ptr<Bitmap> bitmap_;
};

// A static icon of a template: the module's icon at its large size.
class IconStatic : public Window {};

// Window icons, big and small, from the module's icon resource; false when the module has no
// such icon or none of its images decodes.
bool SetWindowIcons(Window& window, const Module& module, int iconId);
// Gives `window` the big and small icons of `from` (a dialog taking its parent's icons); false
// when either has no widget.
bool CopyWindowIcons(Window& window, const Window& from);

}  // namespace ui
