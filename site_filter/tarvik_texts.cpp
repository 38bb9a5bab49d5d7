/*
 * Turns the editor's results into the Indonesian messages the window shows, each titled and given
 * an icon by Titled. Name refusals and block damage are looked up in fixed tables, and each has a
 * general fallback. Write failures are chosen in this order: damaged block first, then (on
 * Windows) the Read-only bit, then a helper failure or the plain reason. Missing helper statuses
 * are read through ClassifyHelperFailure, so this text and the writer's own message agree.
 */
#include "site_filter/tarvik_texts.h"

#include <array>

#include "platform/utf8_text.h"
#include "site_filter/rights_advice.h"
#include "site_filter/system_hosts_writer.h"

namespace site_filter {
namespace {

struct Reason {
  ItemError error;
  const char* text;
};

// This lookup table has one row per refused-item kind. ReasonFor covers any kind not listed here.
constexpr std::array<Reason, 9> kRefusalReasons = {{
    {ItemError::kControlCharacter,
     "nama itu mengandung karakter kontrol (misalnya baris baru) yang akan merusak berkas hosts"},
    {ItemError::kSlash,
     "nama itu mengandung \"/\". Tulis nama host saja, tanpa \"http://\" dan tanpa jalur, misalnya www.contoh.com"},
    {ItemError::kColon, "nama itu mengandung \":\". Tulis nama host saja, tanpa \"http://\" dan tanpa nomor port"},
    {ItemError::kHash, "nama itu mengandung \"#\", yang menjadikan sisa baris sebuah komentar"},
    {ItemError::kNoAsciiForm,
     "nama internasional itu tidak mempunyai bentuk ASCII (IDNA) yang dapat dicocokkan oleh sistem"},
    {ItemError::kNoConverter,
     "nama internasional tidak dapat diubah ke bentuk ASCII (IDNA) di sistem ini, karena pustaka pengubahnya "
     "tidak dapat dimuat"},
    {ItemError::kListFull, "daftar sudah penuh (32767 nama)"},
    {ItemError::kTooLong, "nama itu terlalu panjang: nama host paling banyak 253 karakter"},
    {ItemError::kLabelTooLong,
     "satu bagian nama itu di antara dua titik lebih dari 63 karakter, lebih panjang dari yang "
     "dapat dimuat nama host"},
}};

// The search is linear over nine rows. An error with no row gets the general "cannot be used as a
// host name" text.
std::string ReasonFor(ItemError error) {
  for (const Reason& reason : kRefusalReasons) {
    if (reason.error == error) return reason.text;
  }
  return "nama itu tidak dapat dipakai sebagai nama host";
}

// The refused name as the message quotes it: a pasted name can run to
// hundreds of characters, and quoted whole it would make the message box
// wider than the screen. Cut at a character, never inside one.
std::string ShownName(const std::string& name) {
  // The count is in characters, not bytes. For example, 61 characters keep the first 60 plus "…",
  // while exactly 60 are shown whole.
  const std::vector<std::string_view> characters = platform::Utf8Characters(name);
  if (characters.size() <= kShownNameLength) return name;
  const std::string_view last = characters[kShownNameLength - 1];
  // The cut falls at the end of the 60th character's view, measured from name's start. This works
  // only because the views point into name's own bytes.
  return name.substr(0, static_cast<std::size_t>(last.data() + last.size() - name.data())) + "\u2026";
}

forms::MessageText Titled(std::string text, platform::MessageBoxIcon icon) {
  // Every message carries the same title, kTarvikMessageTitle.
  return {std::move(text), kTarvikMessageTitle, icon};
}

#ifndef _WIN32
// Only where tarvik asks a privileged helper to write: Windows has none.
std::string HelperFailed(const WriteResult& result, const std::string& path) {
  const std::string& reason = result.reason;
  switch (ClassifyHelperFailure(result)) {
    // The cases follow ClassifyHelperFailure's reading of pkexec's statuses, the same one used for
    // the writer's English message.
    case HelperFailure::kNotStarted:
      return "Berkas hosts " + path +
             " tidak dapat ditulis: pembantu yang menulisnya dengan hak administrator tidak dapat dijalankan (" +
             reason + ")";
    case HelperFailure::kPasswordNotGiven:
      return "Berkas hosts " + path + " tidak dapat ditulis: kata sandi administrator tidak diberikan";
    case HelperFailure::kNotAllowed:
      return "Berkas hosts " + path + " tidak dapat ditulis: sistem tidak mengizinkan Tarvik mengubahnya" +
             (reason.empty() ? std::string() : " (" + reason + ")");
    case HelperFailure::kNoAgent:
      return "Berkas hosts " + path +
             " tidak dapat ditulis: kata sandi administrator tidak dapat diminta, karena tidak ada agen autentikasi "
             "polkit "
             "yang berjalan";
    case HelperFailure::kHelperSaid: break;
  }
  // kHelperSaid quotes the helper's reason, or gives the bare status number when the helper gave
  // none.
  return "Berkas hosts " + path + " tidak dapat ditulis oleh pembantunya: " +
         (reason.empty() ? "status " + std::to_string(result.helper_status) : reason);
}

#endif

struct DamageText {
  BlockDamage damage;
  const char* what;  // what is wrong with the block
  const char* mend;  // what the user does about it
};

constexpr const char* kOneBlock =
    "sisakan satu blok saja: satu baris \"# BEGIN Ostrel Tarvik\", nama-namanya, lalu satu baris \"# END Ostrel "
    "Tarvik\"";

constexpr std::array<DamageText, 5> kDamageTexts = {{
    {BlockDamage::kNoEnd, "baris \"# BEGIN Ostrel Tarvik\" tidak diikuti baris \"# END Ostrel Tarvik\"",
     "tambahkan baris \"# END Ostrel Tarvik\" di bawah nama terakhir blok itu"},
    {BlockDamage::kNoBegin, "baris \"# END Ostrel Tarvik\" tidak didahului baris \"# BEGIN Ostrel Tarvik\"",
     "tambahkan baris \"# BEGIN Ostrel Tarvik\" di atas nama pertama blok itu, atau hapus baris \"# END Ostrel "
     "Tarvik\""},
    {BlockDamage::kEndFirst, "baris \"# END Ostrel Tarvik\" berada di atas baris \"# BEGIN Ostrel Tarvik\"",
     "pindahkan baris \"# END Ostrel Tarvik\" ke bawah nama terakhir blok itu"},
    {BlockDamage::kSeveralBlocks,
     "berkas itu memuat lebih dari satu baris \"# BEGIN Ostrel Tarvik\" atau \"# END Ostrel Tarvik\"", kOneBlock},
    {BlockDamage::kUnknown, "baris \"# BEGIN Ostrel Tarvik\" dan \"# END Ostrel Tarvik\" tidak berpasangan", kOneBlock},
}};

// The user changed nothing when the block is found damaged at start, so the
// text says what is wrong and how to mend it, not that a change failed.
std::string DamagedBlock(const WriteResult& result) {
  // The default is the last row, kUnknown, so a damage kind missing from the table still gets a
  // message. The loop does not stop early, so a later matching row would win.
  const DamageText* text = &kDamageTexts.back();
  for (const DamageText& row : kDamageTexts) {
    if (row.damage == result.damage) text = &row;
  }
  return "Blok Tarvik di berkas hosts " + result.path + " rusak: " + text->what +
         ". Tarvik tidak menulis berkas itu sebelum blok itu diperbaiki.\n\nBuka berkas itu dengan penyunting "
         "teks sebagai administrator, " +
         text->mend + ", simpan, lalu jalankan Tarvik kembali.";
}

#ifdef _WIN32
// Windows' Read-only bit, which tarvik leaves as it is: an administrator is
// refused as well, so the advice is to clear the bit.
bool MarkedReadOnly(const WriteResult& result) {
  return result.error == WriteError::kFileFailed && result.step == FileStep::kCheckFlags;
}

std::string ReadOnly(const std::string& path) {
  return "Berkas hosts " + path +
         " bertanda Read-only (hanya-baca), sehingga Tarvik tidak mengubahnya, juga bila dijalankan sebagai "
         "administrator.\n\nHapus tanda itu, lalu coba lagi: klik kanan berkas itu, pilih Properties, lalu hapus "
         "centang \"Read-only\". Atau jalankan perintah ini di Command Prompt sebagai administrator:\n    attrib -r "
         "\"" +
         path + "\"";
}
#endif

// Helper failures have their own wording. Every other failure quotes the result's reason after the
// path.
std::string WhatFailed(const WriteResult& result) {
  const std::string& path = result.path;
#ifndef _WIN32
  if (result.error == WriteError::kHelperFailed) return HelperFailed(result, path);
#endif
  return "Berkas hosts " + path + " tidak dapat ditulis: " + result.reason;
}

}  // namespace

forms::MessageText NothingSelectedText() {
  return Titled("Silahkan Pilih Web yang Akan Di Hapus", platform::MessageBoxIcon::kCritical);
}

forms::MessageText RefusedNameText(const std::string& name, const WriteResult& result) {
  // The name is shortened by ShownName before it is quoted. The reason comes from the table, or
  // the general fallback.
  std::string text = "Web \"" + ShownName(name) + "\" tidak dapat ditambahkan: " + ReasonFor(result.item_error) + ".";
  // Only the system can say which library is missing and why.
  if (result.item_error == ItemError::kNoConverter) text += "\n\n" + result.message;
  return Titled(std::move(text), platform::MessageBoxIcon::kWarning);
}

forms::MessageText WriteFailedText(const WriteResult& result) {
  // A damaged block gets only the repair instructions, with no rights advice, since more rights
  // would not help.
  if (result.error == WriteError::kDamagedBlock) {
    return Titled(DamagedBlock(result), platform::MessageBoxIcon::kCritical);
  }
#ifdef _WIN32
  if (MarkedReadOnly(result)) return Titled(ReadOnly(result.path), platform::MessageBoxIcon::kCritical);
#endif
  // RightsAdvice is added after the sentence saying the file was not changed.
  return Titled(WhatFailed(result) + ".\n\nBerkas hosts tidak diubah." + RightsAdvice(result),
                platform::MessageBoxIcon::kCritical);
}

forms::MessageText DroppedLinesText(const std::string& path, const std::vector<std::string>& lines, bool written) {
  // At most ten lines are quoted, but the count at the start is the full total. For example, 13
  // lines show ten and then "... dan 3 baris lainnya".
  constexpr std::size_t kShown = 10;
  std::string text = std::to_string(lines.size()) + " baris di dalam blok Tarvik pada berkas hosts " + path +
                     " bukan nama yang dapat dimuat daftar, sehingga tidak diambil:\n";
  for (std::size_t i = 0; i < lines.size() && i < kShown; ++i) text += "\n    " + lines[i];
  if (lines.size() > kShown) text += "\n    ... dan " + std::to_string(lines.size() - kShown) + " baris lainnya";
  // written chooses between "were removed" and "will be removed on the next write". The advice to
  // keep one's own lines outside the block is the same in both.
  text += written ? "\n\nBaris itu telah dihapus dari blok. Tulis baris milik Anda sendiri di luar blok Tarvik agar "
                    "tetap ada."
                  : "\n\nBaris itu akan dihapus dari blok pada penulisan berikutnya. Tulis baris milik Anda sendiri "
                    "di luar blok Tarvik agar tetap ada.";
  return Titled(std::move(text), platform::MessageBoxIcon::kWarning);
}

forms::MessageText WindowNotBuiltText(const std::string& reason) {
  return Titled(reason, platform::MessageBoxIcon::kCritical);
}

}  // namespace site_filter
