// Lists to borrow for the length of one piece of work, one pool for each element type. A list comes back
// empty but keeps its room, so a warm pool allocates nothing. Main thread only.
#pragma once

#include <vector>

#include "widgets/utilities/object_pool.h"

namespace vantorel::widgets {

template <class T>
class ListPool {
 public:
  // An empty list.
  static std::vector<T>* Get() { return Pool().Get(); }
  // Empties it and takes it back.
  static void Release(std::vector<T>* toRelease) { Pool().Release(toRelease); }

  static ObjectPool<std::vector<T>>& Pool() {
    static ObjectPool<std::vector<T>> pool({}, [](std::vector<T>& list) { list.clear(); });
    return pool;
  }
};

}  // namespace vantorel::widgets
