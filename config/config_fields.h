/*
 * Ties each member of the in-memory record to its place in the stored one through a single
 * function template that calls a visitor once per field. The visitor gets the field by reference,
 * so the same walk serves for reading a record, filling one or just listing it. The offsets are
 * literals, independent of how the compiler lays out TConfigRec; each must therefore agree with
 * the stored size of the field before it. Nothing here checks bounds or sizes, which is left to
 * the visitor.
 */
#pragma once
// Every field of the 764-byte profile record, by name and byte offset, in
// file order. The codec, the record's field listing and the tests all walk
// this one list, so a field's place is written down exactly once.
//
// VisitConfigFields(rec, visit) calls visit(name, offset, field, kind) for
// each field of rec (const or not); kind tells a named field from a reserved
// one. The meld table and the personality appear as their own fields.

#include "config/config_rec.h"

enum class TFieldKind { Named, Reserved };

// Rec is deduced as const for a const record, so a visitor then gets const fields. The visitor is
// called with fields of many types, so it needs a generic or overloaded call operator.
template <class Rec, class Visit>
void VisitConfigFields(Rec& r, Visit&& visit) {
  constexpr auto N = TFieldKind::Named;
  constexpr auto R = TFieldKind::Reserved;
  visit("FormatTag", 0x000, r.FormatTag, N);
  // This field spans 0x001 up to 0x106, which is 261 bytes. A field's stored size is the distance
  // to the next offset, so resizing one would move everything after it.
  visit("OpaqueBlock", 0x001, r.OpaqueBlock, N);
  visit("GamesPlayed", 0x106, r.GamesPlayed, N);
  visit("GamesWon", 0x10A, r.GamesWon, N);
  visit("GamesLost", 0x10E, r.GamesLost, N);
  visit("GamesTied", 0x112, r.GamesTied, N);
  visit("CumulEW", 0x116, r.CumulEW, N);
  visit("CumulNS", 0x11A, r.CumulNS, N);
  visit("RotateDeal", 0x11E, r.RotateDeal, N);
  visit("Windows95Mode", 0x120, r.Windows95Mode, N);
  visit("ShowBeginBid", 0x121, r.ShowBeginBid, N);
  visit("ScoreToWin", 0x122, r.ScoreToWin, N);
  visit("NewAtStart", 0x126, r.NewAtStart, N);
  visit("Deleted", 0x127, r.Deleted, N);
  // Each seat name takes 13 bytes (0x135 - 0x128): a length byte and 12 characters. PlayerName and
  // LastPlayer take 21, so 20 characters.
  visit("NameNorth", 0x128, r.NameNorth, N);
  visit("NameSouth", 0x135, r.NameSouth, N);
  visit("NameEast", 0x142, r.NameEast, N);
  visit("NameWest", 0x14F, r.NameWest, N);
  visit("Reserved15C", 0x15C, r.Reserved15C, R);
  visit("PassFour", 0x15D, r.PassFour, N);
  visit("ConfirmPass", 0x15E, r.ConfirmPass, N);
  visit("KeyboardPlay", 0x15F, r.KeyboardPlay, N);
  visit("Reserved160", 0x160, r.Reserved160, R);
  visit("Reserved161", 0x161, r.Reserved161, R);
  visit("Reserved162", 0x162, r.Reserved162, R);
  visit("Reserved166", 0x166, r.Reserved166, R);
  visit("PlayerName", 0x167, r.PlayerName, N);
  visit("OldDealMethod", 0x17C, r.OldDealMethod, N);
  visit("LastPlayer", 0x17D, r.LastPlayer, N);
  visit("AllowRuff", 0x192, r.AllowRuff, N);
  visit("DoubleClickPlay", 0x193, r.DoubleClickPlay, N);
  visit("Reserved194", 0x194, r.Reserved194, R);
  visit("SavedScoreEW", 0x196, r.SavedScoreEW, N);
  visit("SavedScoreNS", 0x19A, r.SavedScoreNS, N);
  visit("GameSaved", 0x19E, r.GameSaved, N);
  // Fields follow one another without padding, so a four-byte number can stand at an odd offset
  // such as this one. An ordinary struct would align it, so the record cannot simply be copied
  // over one.
  visit("SavedGameNumber", 0x19F, r.SavedGameNumber, N);
  visit("SavedHandsDealt", 0x1A3, r.SavedHandsDealt, N);
  visit("ScoreClick", 0x1A5, r.ScoreClick, N);
  visit("DealSequential", 0x1A6, r.DealSequential, N);
  visit("LastGameNumber", 0x1A7, r.LastGameNumber, N);
  visit("BestToSouth", 0x1AB, r.BestToSouth, N);
  visit("MinimumBid", 0x1AC, r.MinimumBid, N);
  visit("BidByTens", 0x1B0, r.BidByTens, N);
  visit("MarrForAnyBid", 0x1B1, r.MarrForAnyBid, N);
  visit("MarrToWinBid", 0x1B2, r.MarrToWinBid, N);
  visit("ScaleBid", 0x1B3, r.ScaleBid, N);
  visit("CountersToSave", 0x1B4, r.CountersToSave, N);
  visit("CountersForMeld", 0x1B8, r.CountersForMeld, N);
  visit("LastTrickPoints", 0x1BC, r.LastTrickPoints, N);
  visit("PointsForSave", 0x1C0, r.PointsForSave, N);
  visit("BidderWinsIfBoth", 0x1C4, r.BidderWinsIfBoth, N);
  visit("OnlyBidderWins", 0x1C5, r.OnlyBidderWins, N);
  visit("CardBack", 0x1C6, r.CardBack, N);
  visit("Reserved1C8", 0x1C8, r.Reserved1C8, R);
  // The meld rows take 16 bytes each, except the two FourOfKind rows, which take 20 (0x24D -
  // 0x239).
  visit("AcesAround", 0x1C9, r.MeldTable.AcesAround, N);
  visit("TensAround", 0x1D9, r.MeldTable.TensAround, N);
  visit("KingsAround", 0x1E9, r.MeldTable.KingsAround, N);
  visit("QueensAround", 0x1F9, r.MeldTable.QueensAround, N);
  visit("JacksAround", 0x209, r.MeldTable.JacksAround, N);
  visit("Runs", 0x219, r.MeldTable.Runs, N);
  visit("Pinochles", 0x229, r.MeldTable.Pinochles, N);
  visit("FourOfKindTrump", 0x239, r.MeldTable.FourOfKindTrump, N);
  visit("FourOfKindOther", 0x24D, r.MeldTable.FourOfKindOther, N);
  visit("TrumpMarriages", 0x261, r.MeldTable.TrumpMarriages, N);
  visit("OtherMarriages", 0x271, r.MeldTable.OtherMarriages, N);
  visit("MeldMinimum", 0x281, r.MeldTable.MeldMinimum, N);
  visit("MeldBase", 0x285, r.MeldTable.MeldBase, N);
  visit("Reserved289", 0x289, r.Reserved289, R);
  visit("Reserved299", 0x299, r.Reserved299, R);
  visit("Reserved2A7", 0x2A7, r.Reserved2A7, R);
  visit("TableColor", 0x2A9, r.TableColor, N);
  visit("GeneralColor", 0x2AD, r.GeneralColor, N);
  visit("DataColor", 0x2B1, r.DataColor, N);
  visit("ScoringColor", 0x2B5, r.ScoringColor, N);
  visit("OtherColor", 0x2B9, r.OtherColor, N);
  visit("Reserved2BD", 0x2BD, r.Reserved2BD, R);
  // The window's place is stored as height, width, top, left, two bytes each, which is not the
  // left, top, width, height order that ApplyConfig passes to SetBounds.
  visit("WinHeight", 0x2BE, r.WinHeight, N);
  visit("WinWidth", 0x2C0, r.WinWidth, N);
  visit("WinTop", 0x2C2, r.WinTop, N);
  visit("WinLeft", 0x2C4, r.WinLeft, N);
  visit("LimitGameNumbers", 0x2C6, r.LimitGameNumbers, N);
  visit("ReverseOrder", 0x2C7, r.ReverseOrder, N);
  visit("PlaySkill", 0x2C8, r.Personality.PlaySkill, N);
  visit("BidSkill", 0x2CC, r.Personality.BidSkill, N);
  // Aggressiveness, Randomness and Sandbag take eight bytes each, while the two skills before them
  // take four.
  visit("Aggressiveness", 0x2D0, r.Personality.Aggressiveness, N);
  visit("Randomness", 0x2D8, r.Personality.Randomness, N);
  visit("Sandbag", 0x2E0, r.Personality.Sandbag, N);
  visit("Reserved2E8", 0x2E8, r.Reserved2E8, R);
  visit("Reserved2EC", 0x2EC, r.Reserved2EC, R);
  visit("Reserved2F0", 0x2F0, r.Reserved2F0, R);
  visit("Reserved2F1", 0x2F1, r.Reserved2F1, R);
  visit("ShowTips", 0x2F2, r.ShowTips, N);
  visit("Reserved2F3", 0x2F3, r.Reserved2F3, R);
  visit("Reserved2F4", 0x2F4, r.Reserved2F4, R);
  // The last field starts at 0x2F8, which is 760, and its four bytes bring the record to exactly
  // 764. A field added after it would lengthen the record.
  visit("Reserved2F8", 0x2F8, r.Reserved2F8, R);
}
