#include "site_filter/qt/tarvik_messages.h"

#include <array>

#include "site_filter/rights_advice.h"
#include "site_filter/system_hosts_writer.h"

namespace site_filter {
namespace {

struct Reason {
  ItemError error;
  const char* text;
};

constexpr std::array<Reason, 8> kRefusalReasons = {{
    {ItemError::kControlCharacter,
     "nama itu mengandung karakter kontrol (misalnya baris baru) yang akan merusak berkas hosts"},
    {ItemError::kSlash,
     "nama itu mengandung \"/\". Tulis nama host saja, tanpa \"http://\" dan tanpa jalur, misalnya www.contoh.com"},
    {ItemError::kColon, "nama itu mengandung \":\". Tulis nama host saja, tanpa \"http://\" dan tanpa nomor port"},
    {ItemError::kHash, "nama itu mengandung \"#\", yang menjadikan sisa baris sebuah komentar"},
    {ItemError::kNoAsciiForm,
     "nama internasional itu tidak mempunyai bentuk ASCII (IDNA) yang dapat dicocokkan oleh sistem"},
    {ItemError::kListFull, "daftar sudah penuh (32767 nama)"},
    {ItemError::kTooLong, "nama itu terlalu panjang: nama host paling banyak 253 karakter"},
    {ItemError::kLabelTooLong,
     "satu bagian nama itu di antara dua titik lebih dari 63 karakter, lebih panjang dari yang "
     "dapat dimuat nama host"},
}};

QString ReasonFor(ItemError error) {
  for (const Reason& reason : kRefusalReasons) {
    if (reason.error == error) return QString::fromUtf8(reason.text);
  }
  return QStringLiteral("nama itu tidak dapat dipakai sebagai nama host");
}

forms::Message Titled(QString text, platform::MessageBoxIcon icon) {
  return forms::Message{std::move(text), QString::fromUtf8(kTarvikMessageTitle), icon};
}

QString HelperFailed(const WriteResult& result, const QString& path) {
  const QString reason = QString::fromStdString(result.reason);
  switch (ClassifyHelperFailure(result.helper_status)) {
    case HelperFailure::kNotStarted:
      return QStringLiteral(
                 "Berkas hosts %1 tidak dapat ditulis: pembantu yang menulisnya dengan hak "
                 "administrator tidak dapat dijalankan (%2)")
          .arg(path, reason);
    case HelperFailure::kPasswordNotGiven:
      return QStringLiteral("Berkas hosts %1 tidak diubah: kata sandi administrator tidak diberikan").arg(path);
    case HelperFailure::kNotAllowed:
      return QStringLiteral("Berkas hosts %1 tidak diubah: sistem tidak mengizinkan Tarvik mengubahnya%2")
          .arg(path, reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason));
    case HelperFailure::kHelperSaid: break;
  }
  return QStringLiteral("Berkas hosts %1 tidak dapat ditulis oleh pembantunya: %2")
      .arg(path, reason.isEmpty() ? QStringLiteral("status %1").arg(result.helper_status) : reason);
}

QString WhatFailed(const WriteResult& result) {
  const QString path = QString::fromStdString(result.path);
  const QString reason = QString::fromStdString(result.reason);
  if (result.error == WriteError::kDamagedBlock) {
    return QStringLiteral("Berkas hosts %1 tidak diubah karena blok Tarvik di dalamnya rusak: %2").arg(path, reason);
  }
  if (result.error == WriteError::kHelperFailed) return HelperFailed(result, path);
  return QStringLiteral("Berkas hosts %1 tidak dapat ditulis: %2").arg(path, reason);
}

}  // namespace

forms::Message NothingSelectedMessage() {
  return Titled(QStringLiteral("Silahkan Pilih Web yang Akan Di Hapus"), platform::MessageBoxIcon::kCritical);
}

forms::Message RefusedNameMessage(const std::string& name, ItemError error) {
  return Titled(
      QStringLiteral("Web \"%1\" tidak dapat ditambahkan: %2.").arg(QString::fromStdString(name), ReasonFor(error)),
      platform::MessageBoxIcon::kWarning);
}

forms::Message WriteFailedMessage(const WriteResult& result) {
  QString text = WhatFailed(result) + QStringLiteral(".\n\nDaftar tetap berubah, tetapi belum berlaku.") +
                 QString::fromStdString(RightsAdvice(result));
  return Titled(std::move(text), platform::MessageBoxIcon::kCritical);
}

forms::Message DroppedLinesMessage(const std::string& path, const std::vector<std::string>& lines, bool written) {
  constexpr std::size_t kShown = 10;
  QString text = QStringLiteral(
                     "%1 baris di dalam blok Tarvik pada berkas hosts %2 bukan nama yang "
                     "dapat dimuat daftar, sehingga tidak diambil:\n")
                     .arg(lines.size())
                     .arg(QString::fromStdString(path));
  for (std::size_t i = 0; i < lines.size() && i < kShown; ++i) {
    text += QStringLiteral("\n    ") + QString::fromStdString(lines[i]);
  }
  if (lines.size() > kShown) text += QStringLiteral("\n    ... dan %1 baris lainnya").arg(lines.size() - kShown);
  text += written ? QStringLiteral(
                        "\n\nBaris itu telah dihapus dari blok. Tulis baris milik Anda sendiri "
                        "di luar blok Tarvik agar tetap ada.")
                  : QStringLiteral(
                        "\n\nBaris itu akan dihapus dari blok pada penulisan berikutnya. Tulis "
                        "baris milik Anda sendiri di luar blok Tarvik agar tetap ada.");
  return Titled(std::move(text), platform::MessageBoxIcon::kWarning);
}

}  // namespace site_filter
