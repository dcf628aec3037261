-- The installers' rights in a shared site register (PostgreSQL), after the first program has made
-- its tables. Run it as the owner of those tables, who needs to be no superuser: the database's
-- owner, whose connection made them (psql -U OWNER -d qb7 -f register-grants.sql). It is one
-- transaction: an error anywhere in it leaves everything as it was. It may be run again.
--
-- What the role qb7_installers may do, and nothing more:
--   entries, notes      read and add; never change, delete or truncate (the tables' triggers
--                       refuse UPDATE, DELETE and TRUNCATE to the owner too)
--   objects             read, and add a new object by its number alone (recording an entry of a
--                       new object does that); naming and describing objects is the owner's, so
--                       the register window's "Zapisz opis" is refused to an installer
--   register_schema     read only: no installer can make the register look newer or older
--   delivered, set_aside  nothing: only a computer's local queue (SQLite) uses them
--   entry and note ids  drawn from their sequences, never set
-- With no UPDATE, DELETE or TRUNCATE, no SELECT ... FOR UPDATE or FOR SHARE and no table lock
-- stronger than reading and adding take, an installer cannot lock a row somebody else committed.
-- An installer's transaction left open holds back only another program adding the same new object
-- number at that moment, and the owner's changes of the tables (an upgrade), until it ends.
-- The owner can still undo the triggers (ALTER TABLE, DROP), a superuser switch them off: keep
-- the owner's role for the administrator, and connect the programs as installers.
--
-- The role is made here when the owner may make roles (CREATEROLE); otherwise an administrator
-- makes it first: CREATE ROLE qb7_installers NOLOGIN; then for each installer:
--   CREATE ROLE jan LOGIN PASSWORD '...' IN ROLE qb7_installers;
BEGIN;
DO $$ BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'qb7_installers') THEN
        IF NOT (SELECT rolcreaterole OR rolsuper FROM pg_roles WHERE rolname = current_user) THEN
            RAISE EXCEPTION 'the role qb7_installers does not exist, and % may not create roles: an administrator must create it first (CREATE ROLE qb7_installers NOLOGIN), then run this script again', current_user;
        END IF;
        CREATE ROLE qb7_installers NOLOGIN;
    END IF;
END $$;

-- Every right granted before, to the installers or to anybody, goes; then only what is listed.
REVOKE ALL ON register_schema, objects, entries, notes, delivered, set_aside FROM PUBLIC, qb7_installers;
REVOKE ALL ON SEQUENCE entries_id_seq, notes_id_seq FROM PUBLIC, qb7_installers;
GRANT SELECT ON register_schema, objects, entries, notes TO qb7_installers;
GRANT INSERT ON entries, notes TO qb7_installers;
GRANT INSERT (number) ON objects TO qb7_installers;
GRANT USAGE ON SEQUENCE entries_id_seq, notes_id_seq TO qb7_installers;
-- No one but the owner makes tables or functions beside the register's (a warning only where the
-- schema is not the owner's to change).
REVOKE CREATE ON SCHEMA public FROM PUBLIC;

-- The journal is never emptied: TRUNCATE passes the row triggers by, so a statement trigger
-- refuses it, the owner's own TRUNCATE too.
CREATE OR REPLACE TRIGGER entries_no_truncate BEFORE TRUNCATE ON entries
    FOR EACH STATEMENT EXECUTE FUNCTION qb7_append_only();
CREATE OR REPLACE TRIGGER notes_no_truncate BEFORE TRUNCATE ON notes
    FOR EACH STATEMENT EXECUTE FUNCTION qb7_append_only();
COMMIT;
