#pragma once
// Where the engine sends the current profile when one of its operations has
// changed it (a forfeit recorded, the number of a new game). The profile file
// implements it; tests count the writes.

class TProfileStore {
 public:
  virtual ~TProfileStore() = default;
  // Writes the current profile back to its record.
  virtual void WriteConfig() = 0;
};
