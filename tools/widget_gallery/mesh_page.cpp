#include "widget_gallery/gallery_pages.h"

namespace vantorel::gallery {

void AddMeshPage(GalleryPage& page) { page.Caption(0, 0, "Mesh"); }

}  // namespace vantorel::gallery
