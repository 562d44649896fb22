#include "widget_gallery/gallery_pages.h"

namespace vantorel::gallery {

void AddJoystickPage(GalleryPage& page) { page.Caption(0, 0, "Joystick"); }

}  // namespace vantorel::gallery
