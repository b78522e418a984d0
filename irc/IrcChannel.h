#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <map>

#include "CaseMapping.h"

namespace tq4::irc {

// A channel the client is in and its members: bare nicknames (no "@" or "+" marks) in the
// order the server named them, without duplicates under the server's case mapping.
//
// Joins, parts and renames cost a hash look-up and a tree step, never a scan of the list;
// members() hands out the list itself, so copying it is a reference-count increment.
class IrcChannel {
public:
    IrcChannel(QString name, CaseMapping mapping);

    // The name as the server wrote it in the JOIN that created this record.
    const QString& name() const { return name_; }
    // The members in server order. The reference stays valid until the next change.
    const QStringList& members() const;
    qsizetype memberCount() const { return index_.size(); }
    bool contains(QStringView nick) const;
    // The member's spelling as listed, or an empty text when not a member.
    QString member(QStringView nick) const;
    // Grows by one on every change of the member list; equal revisions mean equal lists.
    quint64 revision() const { return revision_; }

    // Appends nick unless already listed; true when it was added.
    bool addMember(const QString& nick);
    // true when nick was listed.
    bool removeMember(QStringView nick);
    // Renames a member in place (same position); true when oldNick was listed.
    bool renameMember(QStringView oldNick, const QString& newNick);
    void clearMembers();
    // Re-keys the index after the server announced its case mapping.
    void setCaseMapping(CaseMapping mapping);

private:
    QString name_;
    CaseMapping mapping_;
    quint64 nextSeq_ = 0;
    std::map<quint64, QString> order_;  // arrival sequence -> nickname as listed
    QHash<QString, quint64> index_;     // folded nickname -> arrival sequence
    mutable QStringList list_;
    mutable bool listStale_ = false;
    quint64 revision_ = 0;
};

}  // namespace tq4::irc
