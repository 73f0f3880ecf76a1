// The English translation covers the program: every text the sources hand to
// tr() has its English in translations/zendro_en.ts, with the same
// placeholders, the same "short|long" hint parts and one access key where the
// Japanese has one, and the built zendro_en.qm gives that English.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

struct TMessage {
    QString Context;
    QString Source;
    QString Translation;
    bool Finished = true;
};

// The current messages of a .ts file; vanished and obsolete ones are left out.
QList<TMessage> ReadMessages(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TMessage> messages;
    QString context;
    TMessage message;
    bool current = false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            message = {context, xml.readElementText(), {}, true};
        } else if (xml.name() == u"translation") {
            const QStringView type = xml.attributes().value(QStringLiteral("type"));
            current = type != u"vanished" && type != u"obsolete";
            message.Finished = type.isEmpty();
            message.Translation = xml.readElementText();
            if (current)
                messages << message;
        }
    }
    return messages;
}

QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// The access keys: an "&" before anything but another "&".
int AccessKeys(QString text) {
    text.remove(QStringLiteral("&&"));
    return static_cast<int>(text.count(QLatin1Char('&')));
}

QString Described(const TMessage& message) {
    return QStringLiteral("%1: \"%2\" -> \"%3\"")
        .arg(message.Context, message.Source, message.Translation);
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private:
    QTemporaryDir Dir;
    QList<TMessage> Messages; // of the .ts brought up to date with the sources

private slots:
    // The update script writes the .ts as the sources stand now into a copy.
    void initTestCase() {
        QVERIFY(Dir.isValid());
        const QString updated = Dir.filePath(QStringLiteral("zendro_en.ts"));
        QProcess script;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LUPDATE"), QStringLiteral(ZENDRO_LUPDATE));
        script.setProcessEnvironment(environment);
        script.start(QStringLiteral(ZENDRO_SOURCE_DIR "/scripts/update-translations.sh"),
                     {updated});
        QVERIFY(script.waitForFinished(-1));
        // Its verdict on untranslated texts is the first test's; here it must run.
        QVERIFY2(script.exitStatus() == QProcess::NormalExit,
                 script.readAllStandardError().constData());
        Messages = ReadMessages(updated);
        QVERIFY2(Messages.size() > 200, qPrintable(QString::number(Messages.size())));
    }

    void everyTextOfTheSourcesHasItsEnglish() {
        QStringList missing;
        for (const TMessage& message : Messages)
            if (!message.Finished || message.Translation.isEmpty())
                missing << Described(message);
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("run scripts/update-translations.sh and translate:\n") +
                            missing.join(QLatin1Char('\n'))));
    }

    void theEnglishKeepsPlaceholdersHintPartsAndAccessKeys() {
        QStringList wrong;
        for (const TMessage& message : Messages) {
            const bool keysKept = AccessKeys(message.Source) == 0
                                      ? AccessKeys(message.Translation) <= 1
                                      : AccessKeys(message.Translation) == 1;
            if (Placeholders(message.Source) != Placeholders(message.Translation) ||
                message.Source.count(QLatin1Char('|')) !=
                    message.Translation.count(QLatin1Char('|')) ||
                !keysKept)
                wrong << Described(message);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    void theBuiltTranslationGivesTheEnglish() {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("zendro_en"), QStringLiteral(ZENDRO_TRANSLATIONS)));
        QStringList wrong;
        for (const TMessage& message : Messages) {
            const QString built = translator.translate(message.Context.toUtf8().constData(),
                                                       message.Source.toUtf8().constData());
            if (message.Finished && built != message.Translation)
                wrong << Described(message) + QStringLiteral(" but built \"%1\"").arg(built);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
