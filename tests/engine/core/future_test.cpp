#include "engine/core/future.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace vantorel::engine {
namespace {

TEST(Future, TheFirstToGetItsResultIsFoundWhateverItsPlace) {
  const Promise<int> promises[3];
  std::vector<Future<int>> futures;
  for (const Promise<int>& promise : promises) futures.push_back(promise.GetFuture());
  EXPECT_EQ(FirstSettled<int>(futures), std::nullopt);

  // Both are ready by the time anyone looks, the later in the list first.
  promises[2].SetValue(2);
  promises[0].SetException(std::make_exception_ptr(std::runtime_error("refused")));
  EXPECT_EQ(FirstSettled<int>(futures), 2u);
  promises[1].SetValue(1);
  // A second result for the same promise is ignored, and does not make it later.
  promises[2].SetValue(5);
  EXPECT_EQ(FirstSettled<int>(futures), 2u);
  EXPECT_LT(futures[0].SettledOrder(), futures[1].SettledOrder());
  EXPECT_EQ(futures[2].Take(), 2);
}

}  // namespace
}  // namespace vantorel::engine
