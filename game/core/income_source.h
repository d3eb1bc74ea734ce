#pragma once

// A field monster's pay per gold tick before doubling. The gold tick reads it from every
// active object tagged "Monster"; the field monster carries it.
class IncomeSource {
 public:
  double income = 0;

 protected:
  // Virtual so that the engine's component lookup can find the carrier.
  virtual ~IncomeSource() = default;
};
