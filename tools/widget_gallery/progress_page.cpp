#include "widget_gallery/gallery_pages.h"

namespace vantorel::gallery {

void AddProgressPage(GalleryPage& page) { page.Caption(0, 0, "Progress bars"); }

}  // namespace vantorel::gallery
