/*
 * Checks that Image clamps its fill amount when it is set, and that images and texts start with
 * opposite raycastTarget values.
 */
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"

namespace engine {
namespace {

struct FillCase {
  float written;
  float read;
};

class ImageFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(ImageFillTest, FillAmountIsClampedToZeroToOneOnWrite) {
  Image image;
  image.SetFillAmount(GetParam().written);
  EXPECT_FLOAT_EQ(image.fillAmount(), GetParam().read);
}

// 1.7 reads back as 1 and -0.2 as 0, while 0.35 and both ends of the range come back unchanged.
INSTANTIATE_TEST_SUITE_P(Amounts, ImageFillTest,
                         ::testing::Values(FillCase{1.7f, 1}, FillCase{-0.2f, 0}, FillCase{0.35f, 0.35f},
                                           FillCase{1, 1}, FillCase{0, 0}));

TEST(GraphicTest, ImagesCatchThePointerByDefaultAndTextsDoNot) {
  EXPECT_TRUE(Image().raycastTarget);
  EXPECT_FALSE(Text().raycastTarget);
}

}  // namespace
}  // namespace engine
