/*
 * Implements a dense matrix of doubles stored as a vector of rows, with arithmetic, elementary row
 * operations and an inverse built from them. The binary operators, Transpose and Inverse return
 * new matrices, while the row operations change the matrix in place and return it for chaining.
 * Division goes through Inverse and inherits its exceptions.
 */
#include "effects/tools/Matrix.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

Matrix::Matrix(int row) : Matrix(row, row) {}

Matrix::Matrix(int row, int col) : rows_(row), cols_(col) {
  // Checked before the casts below, which would turn a negative size into a huge one; zero is
  // allowed.
  if (row < 0 || col < 0) throw std::invalid_argument("Matrix: negative size");
  m_data.assign(static_cast<size_t>(row), std::vector<double>(static_cast<size_t>(col), 0.0));
}

double& Matrix::operator()(int row, int col) {
  // at() throws std::out_of_range for a bad index; a negative one becomes a huge size_t and is
  // refused too.
  return m_data.at(static_cast<size_t>(row)).at(static_cast<size_t>(col));
}

double Matrix::operator()(int row, int col) const {
  return m_data.at(static_cast<size_t>(row)).at(static_cast<size_t>(col));
}

void Matrix::SetUnit() {
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < cols_; ++c) m_data[r][c] = r == c ? 1.0 : 0.0;
}

void Matrix::SetValue(double d) {
  for (auto& row : m_data)
    for (double& v : row) v = d;
}

Matrix& Matrix::Exchange(int i, int j) {
  std::swap(m_data.at(static_cast<size_t>(i)), m_data.at(static_cast<size_t>(j)));
  return *this;
}

Matrix& Matrix::Multiple(int index, double mul) {
  for (double& v : m_data.at(static_cast<size_t>(index))) v *= mul;
  return *this;
}

Matrix& Matrix::MultipleAdd(int index, int src, double mul) {
  auto& dst = m_data.at(static_cast<size_t>(index));
  const auto& from = m_data.at(static_cast<size_t>(src));
  // With index equal to src the row is scaled by 1 + mul, since each element is read before it is
  // written.
  for (size_t c = 0; c < dst.size(); ++c) dst[c] += from[c] * mul;
  return *this;
}

Matrix Matrix::Transpose() const {
  Matrix t(cols_, rows_);
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < cols_; ++c) t.m_data[c][r] = m_data[r][c];
  return t;
}

// Looks only from the diagonal down, because the rows above are already reduced. The largest
// magnitude keeps the divisor away from small values and limits rounding error.
int Matrix::Pivot(int row) const {
  int best = row;
  for (int r = row + 1; r < rows_; ++r)
    if (std::fabs(m_data[r][row]) > std::fabs(m_data[best][row])) best = r;
  return best;
}

Matrix Matrix::Inverse() const {
  if (!IsSquare()) throw std::invalid_argument("Matrix: only a square matrix has an inverse");
  Matrix tmp(*this);
  Matrix ret(rows_);
  ret.SetUnit();
  for (int row = 0; row < rows_; ++row) {
    int p = tmp.Pivot(row);
    // The pivot is the largest candidate, so zero here means the whole rest of the column is zero.
    // Nearly singular matrices pass this exact test.
    if (tmp.m_data[p][row] == 0.0) throw std::domain_error("Matrix: the matrix is singular");
    if (p != row) {
      tmp.Exchange(row, p);
      ret.Exchange(row, p);
    }
    // Kept in a local because scaling tmp overwrites the pivot.
    double scale = 1.0 / tmp.m_data[row][row];
    ret.Multiple(row, scale);
    tmp.Multiple(row, scale);
    for (int r = row + 1; r < rows_; ++r) {
      double f = -tmp.m_data[r][row] / tmp.m_data[row][row];
      tmp.MultipleAdd(r, row, f);
      ret.MultipleAdd(r, row, f);
    }
  }
  // The diagonal is now one and everything below it zero; this clears the entries above it, last
  // column first. Column 0 has nothing above it.
  for (int c = rows_ - 1; c >= 1; --c) {
    for (int r = c - 1; r >= 0; --r) {
      double f = -tmp.m_data[r][c] / tmp.m_data[c][c];
      tmp.MultipleAdd(r, c, f);
      ret.MultipleAdd(r, c, f);
    }
  }
  return ret;
}

// Compares each pair once and exactly, so a rounding difference makes the matrix asymmetric.
bool Matrix::IsSymmetric() const {
  if (!IsSquare()) return false;
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < r; ++c)
      if (m_data[r][c] != m_data[c][r]) return false;
  return true;
}

std::string Matrix::ToString() const {
  std::string out;
  char buf[64];
  for (const auto& row : m_data) {
    for (double v : row) {
      // Writes the shortest text that reads back as the same double, whatever the locale: the row
      // (1, 0.5) becomes "1 0.5 " and a line break.
      auto res = std::to_chars(buf, buf + sizeof(buf), v);
      out.append(buf, res.ptr);
      out += ' ';
    }
    out += "\r\n";
  }
  return out;
}

Matrix operator+(const Matrix& lhs, const Matrix& rhs) {
  if (lhs.rows_ != rhs.rows_ || lhs.cols_ != rhs.cols_) throw std::invalid_argument("Matrix: + of different sizes");
  Matrix out(lhs);
  for (int r = 0; r < lhs.rows_; ++r)
    for (int c = 0; c < lhs.cols_; ++c) out.m_data[r][c] += rhs.m_data[r][c];
  return out;
}

Matrix operator-(const Matrix& lhs, const Matrix& rhs) {
  if (lhs.rows_ != rhs.rows_ || lhs.cols_ != rhs.cols_) throw std::invalid_argument("Matrix: - of different sizes");
  Matrix out(lhs);
  for (int r = 0; r < lhs.rows_; ++r)
    for (int c = 0; c < lhs.cols_; ++c) out.m_data[r][c] -= rhs.m_data[r][c];
  return out;
}

Matrix operator*(const Matrix& lhs, const Matrix& rhs) {
  // A 2x3 matrix times a 3x4 one gives 2x4.
  if (lhs.cols_ != rhs.rows_) throw std::invalid_argument("Matrix: x needs lhs columns equal to rhs rows");
  Matrix out(lhs.rows_, rhs.cols_);
  for (int r = 0; r < lhs.rows_; ++r)
    for (int c = 0; c < rhs.cols_; ++c) {
      double sum = 0.0;
      for (int k = 0; k < lhs.cols_; ++k) sum += lhs.m_data[r][k] * rhs.m_data[k][c];
      out.m_data[r][c] = sum;
    }
  return out;
}

// The inverse stands on the right; the order matters because matrix products do not commute.
Matrix operator/(const Matrix& lhs, const Matrix& rhs) { return lhs * rhs.Inverse(); }

Matrix operator*(double d, const Matrix& m) {
  Matrix out(m);
  for (auto& row : out.m_data)
    for (double& v : row) v *= d;
  return out;
}

Matrix operator/(double d, const Matrix& m) { return d * m.Inverse(); }

Matrix Matrix::operator-() const { return -1.0 * *this; }
