// The dense matrix: products, inverse, transpose and its text form.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "effects/tools/Matrix.h"

namespace {
// The first row sets the column count, so the list must not be empty and later rows should have
// the same length. A shorter row would leave its last elements at the zero a new matrix starts
// with.
Matrix Of(std::initializer_list<std::initializer_list<double>> rows) {
  Matrix m(static_cast<int>(rows.size()), static_cast<int>(rows.begin()->size()));
  int r = 0;
  for (auto row : rows) {
    int c = 0;
    for (double v : row) m(r, c++) = v;
    ++r;
  }
  return m;
}

void ExpectNear(const Matrix& a, const Matrix& b, double eps = 1e-12) {
  // The sizes are asserted first because the loops index both matrices by a's size. A failed
  // ASSERT leaves this helper but not the test that called it.
  ASSERT_EQ(a.Row(), b.Row());
  ASSERT_EQ(a.Col(), b.Col());
  for (int r = 0; r < a.Row(); ++r)
    for (int c = 0; c < a.Col(); ++c) EXPECT_NEAR(a(r, c), b(r, c), eps) << r << "," << c;
}

Matrix Identity(int n) {
  Matrix m(n);
  m.SetUnit();
  return m;
}
}  // namespace

TEST(MatrixTest, InverseOfInvertibleMatricesGivesTheIdentityBack) {
  Matrix a = Of({{4, 7}, {2, 6}});
  // The determinant is 4 x 6 - 7 x 2 = 10, so the inverse is {6, -7; -2, 4} divided by 10.
  ExpectNear(a.Inverse(), Of({{0.6, -0.7}, {-0.2, 0.4}}));
  // Zero on the diagonal and negative pivots need a row exchange chosen by magnitude.
  for (const Matrix& m : {Of({{0, 1}, {-1, 0}}), Of({{0, 2, 1}, {-3, 0, 4}, {1, -5, 0}}),
                          Of({{1e-3, 2, 3}, {-4, 5, 6}, {7, 8, -9}}), Of({{-2, 0}, {0, -0.5}})}) {
    // Both orders are multiplied out, and the looser 1e-9 allows for rounding with entries as far
    // apart as 0.001 and 9.
    ExpectNear(m * m.Inverse(), Identity(m.Row()), 1e-9);
    ExpectNear(m.Inverse() * m, Identity(m.Row()), 1e-9);
  }
  ExpectNear(Of({{0, 1}, {-1, 0}}).Inverse(), Of({{0, -1}, {1, 0}}));
  // Dividing inverts the right-hand side.
  ExpectNear(a / a, Identity(2), 1e-12);
  ExpectNear(2.0 / a, 2.0 * a.Inverse());
}

TEST(MatrixTest, InverseWritesNoFileWhereverTheProgramRuns) {
  auto before = std::filesystem::current_path();
  auto scratch = std::filesystem::temp_directory_path() / "matrix_inverse_cwd";
  std::filesystem::remove_all(scratch);
  // Working one level down keeps a file written to the parent directory inside the scratch folder
  // too, where the "annex" check can see it.
  std::filesystem::create_directories(scratch / "run");
  std::filesystem::current_path(scratch / "run");
  EXPECT_NO_THROW(Of({{4, 7}, {2, 6}}).Inverse());
  // The working directory belongs to the whole process, so it is put back before the checks and
  // before the folder is deleted.
  std::filesystem::current_path(before);
  EXPECT_TRUE(std::filesystem::is_empty(scratch / "run"));
  EXPECT_FALSE(std::filesystem::exists(scratch / "annex"));
  std::filesystem::remove_all(scratch);
}

TEST(MatrixTest, SizeAndSingularityErrors) {
  EXPECT_THROW(Matrix(2, 3) * Matrix(2, 3), std::invalid_argument);
  Matrix p = Matrix(2, 3) * Matrix(3, 2);
  EXPECT_EQ(p.Row(), 2);
  EXPECT_EQ(p.Col(), 2);
  EXPECT_THROW(Matrix(2, 3) + Matrix(3, 2), std::invalid_argument);
  EXPECT_THROW(Matrix(2) - Matrix(3), std::invalid_argument);
  EXPECT_THROW(Matrix(2, 3).Inverse(), std::invalid_argument);
  // Wrong shapes throw invalid_argument, while square matrices without an inverse throw
  // domain_error. In the last one the outer rows add up to twice the middle row, a case where
  // elimination in doubles may leave a tiny remainder instead of zero.
  for (const Matrix& m : {Of({{1, 2}, {2, 4}}), Matrix(3), Of({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}})})
    EXPECT_THROW(m.Inverse(), std::domain_error) << m.ToString();
  EXPECT_THROW(Of({{1, 1}, {1, 1}}) / Of({{1, 1}, {1, 1}}), std::domain_error);
  EXPECT_THROW(Matrix(2)(2, 0), std::out_of_range);
}

TEST(MatrixTest, TransposeArithmeticAndProperties) {
  Matrix a = Of({{1, 2, 3}, {4, 5, 6}});
  Matrix t = a.Transpose();
  ASSERT_EQ(t.Row(), 3);
  ASSERT_EQ(t.Col(), 2);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(t(j, i), a(i, j));
  // Each entry is a product of two rows of a, for example 1 x 4 + 2 x 5 + 3 x 6 = 32.
  ExpectNear(a * t, Of({{14, 32}, {32, 77}}));
  ExpectNear(a + a, 2.0 * a);
  ExpectNear(a - a, Matrix(2, 3));
  ExpectNear(-a, Of({{-1, -2, -3}, {-4, -5, -6}}));
  EXPECT_TRUE((a * t).IsSymmetric());
  EXPECT_FALSE(Of({{1, 2}, {2.0000001, 1}}).IsSymmetric());
  EXPECT_FALSE(a.IsSquare());
  Matrix u(2, 3);
  u.SetUnit();
  ExpectNear(u, Of({{1, 0, 0}, {0, 1, 0}}));
  u.SetValue(2.5);
  EXPECT_EQ(u.ToDouble(), 2.5);
  Matrix e = Of({{1, 2}, {3, 4}});
  // Exchange can be chained; two swaps cancel out, so three leave the rows swapped once.
  e.Exchange(0, 1).Exchange(0, 1).Exchange(0, 1);
  ExpectNear(e, Of({{3, 4}, {1, 2}}));
}

TEST(MatrixTest, TextFormEndsEachElementWithABlankAndEachRowWithCrLf) {
  EXPECT_EQ(Of({{1, 2}, {3, 4}}).ToString(), "1 2 \r\n3 4 \r\n");
  EXPECT_EQ(Of({{0.6, -0.7}}).ToString(), "0.6 -0.7 \r\n");
}
