#include "site_filter/qt/tarvik_messages.h"

#include <array>

namespace site_filter {
namespace {

struct Reason {
  ItemError error;
  const char* text;
};

constexpr std::array<Reason, 6> kRefusalReasons = {{
    {ItemError::kControlCharacter,
     "nama itu mengandung karakter kontrol (misalnya baris baru) yang akan merusak berkas hosts"},
    {ItemError::kSlash,
     "nama itu mengandung \"/\". Tulis nama host saja, tanpa \"http://\" dan tanpa jalur, misalnya www.contoh.com"},
    {ItemError::kColon,
     "nama itu mengandung \":\". Tulis nama host saja, tanpa \"http://\" dan tanpa nomor port"},
    {ItemError::kHash, "nama itu mengandung \"#\", yang menjadikan sisa baris sebuah komentar"},
    {ItemError::kNoAsciiForm,
     "nama internasional itu tidak mempunyai bentuk ASCII (IDNA) yang dapat dicocokkan oleh sistem"},
    {ItemError::kListFull, "daftar sudah penuh (32767 nama)"},
}};

QString ReasonFor(ItemError error) {
  for (const Reason& reason : kRefusalReasons) {
    if (reason.error == error) return QString::fromUtf8(reason.text);
  }
  return QStringLiteral("nama itu tidak dapat dipakai sebagai nama host");
}

forms::Message Titled(QString text, forms::MessageIcon icon) {
  return forms::Message{std::move(text), QString::fromUtf8(kTarvikMessageTitle), icon};
}

QString WhatFailed(const WriteResult& result) {
  const QString path = QString::fromStdString(result.path);
  const QString reason = QString::fromStdString(result.reason);
  if (result.error == WriteError::kDamagedBlock) {
    return QStringLiteral("Berkas hosts %1 tidak diubah karena blok Tarvik di dalamnya rusak: %2")
        .arg(path, reason);
  }
  return QStringLiteral("Berkas hosts %1 tidak dapat ditulis: %2").arg(path, reason);
}

}  // namespace

forms::Message NothingSelectedMessage() {
  return Titled(QStringLiteral("Silahkan Pilih Web yang Akan Di Hapus"), forms::MessageIcon::kCritical);
}

forms::Message RefusedNameMessage(const std::string& name, ItemError error) {
  return Titled(QStringLiteral("Web \"%1\" tidak dapat ditambahkan: %2.")
                    .arg(QString::fromStdString(name), ReasonFor(error)),
                forms::MessageIcon::kWarning);
}

forms::Message WriteFailedMessage(const WriteResult& result) {
  QString text = WhatFailed(result) + QStringLiteral(".\n\nDaftar tetap berubah, tetapi belum berlaku.");
  if (result.RightsMissing()) {
    text += QStringLiteral(
        "\n\nMengubah berkas hosts memerlukan hak administrator (root). Tutup Tarvik dan jalankan "
        "kembali dengan hak itu, misalnya:\n    sudo tarvik");
  }
  return Titled(std::move(text), forms::MessageIcon::kCritical);
}

}  // namespace site_filter
