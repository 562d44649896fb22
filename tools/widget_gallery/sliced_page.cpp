#include "widget_gallery/gallery_pages.h"

namespace vantorel::gallery {

void AddSlicedPage(GalleryPage& page) { page.Caption(0, 0, "Sliced"); }

}  // namespace vantorel::gallery
