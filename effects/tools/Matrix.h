#pragma once
// A small dense matrix of doubles with the usual arithmetic and a Gauss-Jordan inverse.
// Size mismatches and singular matrices throw std::invalid_argument / std::domain_error.
#include <string>
#include <vector>

class Matrix {
 public:
  explicit Matrix(int row);
  Matrix(int row, int col);
  Matrix(const Matrix& m) = default;
  Matrix& operator=(const Matrix& m) = default;

  int Row() const { return rows_; }
  int Col() const { return cols_; }

  // Index access outside the sizes throws std::out_of_range.
  double& operator()(int row, int col);
  double operator()(int row, int col) const;

  void SetUnit();
  void SetValue(double d);
  Matrix& Exchange(int i, int j);

  Matrix Transpose() const;
  Matrix Inverse() const;

  bool IsSquare() const { return rows_ == cols_; }
  bool IsSymmetric() const;
  double ToDouble() const { return (*this)(0, 0); }
  // Each element in its shortest decimal text followed by a blank, each row ended by CR LF.
  std::string ToString() const;

  friend Matrix operator+(const Matrix& lhs, const Matrix& rhs);
  friend Matrix operator-(const Matrix& lhs, const Matrix& rhs);
  friend Matrix operator*(const Matrix& lhs, const Matrix& rhs);
  friend Matrix operator/(const Matrix& lhs, const Matrix& rhs);
  friend Matrix operator*(double d, const Matrix& m);
  friend Matrix operator/(double d, const Matrix& m);
  Matrix operator+() const { return *this; }
  Matrix operator-() const;

 private:
  Matrix& Multiple(int index, double mul);
  Matrix& MultipleAdd(int index, int src, double mul);
  // The row at or below `row` whose element in column `row` is largest in magnitude.
  int Pivot(int row) const;

  int rows_;
  int cols_;
  std::vector<std::vector<double>> m_data;
};
