#include "engine/score_history.h"

TScoreHistory ScoreHistoryOf(const TScoreSheet& sheet, int32_t scoreToWin) {
  TScoreHistory out;
  out.GameNumber = sheet.GameNumber();
  out.ScoreToWin = scoreToWin;
  out.Ended = !sheet.Result().empty();
  const auto& rows = sheet.Rows();
  if (rows.empty()) return out;
  // A game begins at nothing, unless it was restored with scores of its own.
  if (!rows.front().Carried) out.Points.push_back({0, 0, 0});
  for (const TScoreSheetRow& row : rows)
    if (row.Carried || row.Scored) out.Points.push_back({row.Hand, row.ScoreNS, row.ScoreEW});
  return out;
}
