/*
 * Turns the stored text of a query into a statement the database driver can prepare, and the
 * caller's parameters into the values to bind to it. Parsing reads an optional parameter list,
 * then replaces each named placeholder in the body by "?" and notes in placeOrder which parameter
 * stood there. Binding checks the given parameters against that list and lays their values out in
 * placeOrder, so the two must come from the same parse.
 */
#include "database/saved_query.h"

#include <QRegularExpression>

namespace frame {
namespace {

bool typeFromText(const QString& text, ParameterType& type) {
    const QString t = text.trimmed().toLower();
    if (t == "text")
        type = ParameterType::Text;
    else if (t == "long")
        type = ParameterType::Long;
    else if (t == "short")
        type = ParameterType::Short;
    else if (t == "single")
        type = ParameterType::Single;
    else if (t == "double")
        type = ParameterType::Double;
    else
        return false;
    return true;
}

int declaredIndex(const std::vector<DeclaredParameter>& declared, const QString& name) {
    for (size_t i = 0; i < declared.size(); ++i) {
        if (declared[i].name.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    }
    return -1;
}

QVariant typedValue(const QVariant& value, ParameterType type, bool& ok) {
    ok = true;
    // A Null passes for every type and is bound as a Null.
    if (value.isNull()) return QVariant();
    switch (type) {
        case ParameterType::Text:
            return value.toString();
        case ParameterType::Long:
        case ParameterType::Short: {
            const double d = value.toDouble(&ok);
            const double limit = type == ParameterType::Short ? 32767.0 : 2147483647.0;
            // Only whole numbers in range pass: 2.5 is refused, not rounded. The lower bound
            // reaches one further, so Short takes -32768 but not 32768.
            if (!ok || d != static_cast<double>(static_cast<long long>(d)) || d > limit || d < -limit - 1) {
                ok = false;
                return QVariant();
            }
            return QVariant(static_cast<qlonglong>(d));
        }
        case ParameterType::Single:
            // Rounding through float keeps single precision, so 0.1 is bound as about 0.100000001.
            return QVariant(static_cast<double>(static_cast<float>(value.toDouble(&ok))));
        case ParameterType::Double:
            return QVariant(value.toDouble(&ok));
    }
    ok = false;
    return QVariant();
}

}  // namespace

SavedQuery SavedQuery::parse(const QString& name, const QString& storedText, DbError& err) {
    SavedQuery query;
    query.name = name;
    QString body = storedText.trimmed();

    static const QRegularExpression head(QStringLiteral("^PARAMETERS\\s"),
                                         QRegularExpression::CaseInsensitiveOption);
    if (head.match(body).hasMatch()) {
        const qsizetype end = body.indexOf(';');
        if (end < 0) {
            err.set(dberr::kCommandFailed,
                    QStringLiteral("Saved query %1: parameter list without ';'").arg(name));
            return query;
        }
        // "PARAMETERS" and the one whitespace character after it take 11 places. In "PARAMETERS
        // [A?] Long; ..." the ';' is at 20, so 9 characters, "[A?] Long", are taken.
        const QString list = body.mid(11, end - 11);
        body = body.mid(end + 1).trimmed();
        // The captured name keeps its brackets and question mark, so it can be compared directly
        // with the placeholders in the body.
        static const QRegularExpression item(QStringLiteral("^\\s*(\\[[^\\]]+\\?\\])\\s+(\\w+)\\s*$"));
        for (const QString& part : list.split(',')) {
            const auto m = item.match(part);
            DeclaredParameter p;
            if (!m.hasMatch() || !typeFromText(m.captured(2), p.type)) {
                err.set(dberr::kCommandFailed, QStringLiteral("Saved query %1: parameter '%2' cannot be read")
                                                   .arg(name, part.trimmed()));
                // The returned query holds the parameters read so far and no statement, so err
                // must be checked before it is used.
                return query;
            }
            p.name = m.captured(1);
            query.parameters.push_back(p);
        }
    }

    // Replace every "[name?]" outside string literals by "?", remembering which parameter it is.
    QString out;
    out.reserve(body.size());
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        // Literals are copied whole, so a "[name?]" inside one stays text. A doubled quote, as in
        // 'it''s', is read as two adjacent literals and comes out unchanged; an unclosed literal
        // runs to the end.
        if (c == '\'') {
            const qsizetype close = body.indexOf('\'', i + 1);
            const qsizetype stop = close < 0 ? body.size() - 1 : close;
            out += body.mid(i, stop - i + 1);
            i = stop;
            continue;
        }
        if (c == '[') {
            const qsizetype close = body.indexOf(']', i);
            // A bracketed name without the final '?', such as [Part No], is no parameter and is
            // copied character by character.
            if (close > i && body[close - 1] == '?') {
                const QString token = body.mid(i, close - i + 1);
                const int index = declaredIndex(query.parameters, token);
                if (index < 0) {
                    err.set(dberr::kCommandFailed,
                            QStringLiteral("Saved query %1: %2 is not declared").arg(name, token));
                    return query;
                }
                query.placeOrder.push_back(index);
                out += '?';
                i = close;
                continue;
            }
        }
        out += c;
    }
    query.statement = out;
    return query;
}

std::vector<QVariant> SavedQuery::bindValues(const std::vector<QueryParameter>& given, DbError& err) const {
    std::vector<QVariant> values;
    if (given.size() != parameters.size()) {
        err.set(dberr::kParameters, QStringLiteral("Saved query %1 takes %2 parameters, %3 given")
                                        .arg(name)
                                        .arg(parameters.size())
                                        .arg(given.size()));
        return values;
    }
    std::vector<QVariant> typed(parameters.size());
    for (size_t i = 0; i < parameters.size(); ++i) {
        // Names must match position by position, so parameters given in the wrong order are
        // refused instead of being bound to each other's places.
        if (given[i].name.compare(parameters[i].name, Qt::CaseInsensitive) != 0) {
            err.set(dberr::kParameters, QStringLiteral("Saved query %1: parameter %2 is %3, %4 given")
                                            .arg(name)
                                            .arg(i + 1)
                                            .arg(parameters[i].name, given[i].name));
            return values;
        }
        bool ok = true;
        typed[i] = typedValue(given[i].value, parameters[i].type, ok);
        if (!ok) {
            err.set(dberr::kTypeMismatch, QStringLiteral("Saved query %1: %2 is not a value of its type")
                                              .arg(name, parameters[i].name));
            return values;
        }
    }
    // A parameter used twice is bound twice: placeOrder {0, 1, 0} with typed values 5 and 7 gives
    // 5, 7, 5. One that is declared but not used is checked above and then left out.
    for (int index : placeOrder) values.push_back(typed[static_cast<size_t>(index)]);
    return values;
}

}  // namespace frame
